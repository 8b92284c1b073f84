#include "host/picture_catalogue.h"

#include <sstream>

namespace wobble {

PictureCatalogue::PictureCatalogue(const DesktopFiles& files, engine::Console& console)
    : files_(files), console_(console) {
  std::istringstream list(files.read("res/pictures.txt").value_or(""));
  engine::Size size;
  for (std::string path; list >> path >> size.width >> size.height;) sizes_.emplace(path, size);
}

std::optional<engine::Size> PictureCatalogue::sizeOf(const std::string& path) {
  if (path.starts_with('/')) {
    const std::optional<Bitmap> bitmap = loadForeignBitmap(path);
    return bitmap ? std::optional(engine::Size{1.0 * bitmap->width, 1.0 * bitmap->height}) : std::nullopt;
  }
  const auto found = sizes_.find(path);
  if (found == sizes_.end()) return std::nullopt;
  if (!files_.exists(path)) reportOnce(path);
  return found->second;
}

std::optional<Bitmap> PictureCatalogue::decode(const std::string& path) {
  std::optional<Bitmap> bitmap = path.starts_with('/') ? loadForeignBitmap(path) : loadBitmap(files_.locate(path));
  if (!bitmap) reportOnce(path);
  return bitmap;
}

void PictureCatalogue::reportOnce(const std::string& path) {
  if (reported_.insert(path).second) console_.warn("cannot load the picture " + path);
}

}  // namespace wobble
