#pragma once

#include <unordered_map>

#include "engine/platform.h"
#include "host/bitmap.h"
#include "host/desktop_files.h"

namespace wobble {

// Knows the size of every baked picture without decoding one. On its own it serves a game that nobody draws.
class PictureCatalogue : public engine::PictureStore {
 public:
  explicit PictureCatalogue(const DesktopFiles& files);

  // A downloaded picture, named by its absolute path, measures a design unit for each pixel.
  std::optional<engine::Size> sizeOf(const std::string& path) override;
  void preload(const std::string& /*path*/) override {}
  void release(const std::string& /*path*/) override {}

  std::optional<Bitmap> decode(const std::string& path) const;

 private:
  const DesktopFiles& files_;
  std::unordered_map<std::string, engine::Size> sizes_;
};

}  // namespace wobble
