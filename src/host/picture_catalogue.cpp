#include "host/picture_catalogue.h"

#include <sstream>

namespace wobble {

PictureCatalogue::PictureCatalogue(const DesktopFiles& files) : files_(files) {
  std::istringstream list(files.read("res/pictures.txt").value_or(""));
  engine::Size size;
  for (std::string path; list >> path >> size.width >> size.height;) sizes_.emplace(path, size);
}

std::optional<engine::Size> PictureCatalogue::sizeOf(const std::string& path) {
  if (path.starts_with('/')) {
    const std::optional<Bitmap> bitmap = decode(path);
    return bitmap ? std::optional(engine::Size{1.0 * bitmap->width, 1.0 * bitmap->height}) : std::nullopt;
  }
  const auto found = sizes_.find(path);
  return found != sizes_.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Bitmap> PictureCatalogue::decode(const std::string& path) const {
  return path.starts_with('/') ? loadForeignBitmap(path) : loadBitmap(files_.locate(path));
}

}  // namespace wobble
