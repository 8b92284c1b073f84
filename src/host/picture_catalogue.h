#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/platform.h"
#include "host/bitmap.h"
#include "host/desktop_files.h"

namespace wobble {

// Knows the size of every baked picture without decoding one. On its own it serves a game that nobody draws.
class PictureCatalogue : public engine::PictureStore {
 public:
  PictureCatalogue(const DesktopFiles& files, engine::Console& console);

  // A downloaded picture, named by its absolute path, measures a design unit for each pixel.
  // A baked one whose file is lost keeps its size, so that its button can still be pressed.
  std::optional<engine::Size> sizeOf(const std::string& path) override;
  void preload(const std::string& /*path*/) override {}
  void release(const std::string& /*path*/) override {}

  std::optional<Bitmap> decode(const std::string& path);

 private:
  void reportOnce(const std::string& path);

  const DesktopFiles& files_;
  engine::Console& console_;
  std::unordered_map<std::string, engine::Size> sizes_;
  std::unordered_set<std::string> reported_;
};

}  // namespace wobble
