#pragma once

#include <unordered_map>

#include "engine/draw_list.h"
#include "host/gpu_texture.h"
#include "host/picture_catalogue.h"

namespace wobble {

// The pictures that the renderer holds. Each comes with halved copies, so that it stays smooth when it is drawn small.
class TextureCache : public engine::PictureStore {
 public:
  struct Copy {
    GpuTexture texture;
    engine::Size covers;  // In design units; a little more than the picture, where halving has rounded up.
  };

  struct Picture {
    std::vector<Copy> copies;  // Each half as dense as the one before; none when the file did not load.
    double density = 0;        // Of the first copy, in pixels to a design unit.
    bool opaque = false;
    std::vector<engine::Rect> painted;  // The parts worth drawing, in design units from the top left.
    size_t bytes = 0;
    int64_t lastFrame = 0;

    const Copy& copyFor(double pixelsPerUnit) const;
  };

  TextureCache(SDL_Renderer& renderer, PictureCatalogue& catalogue) : renderer_(renderer), catalogue_(catalogue) {}

  std::optional<engine::Size> sizeOf(const std::string& path) override { return catalogue_.sizeOf(path); }
  void preload(const std::string& path) override;
  void release(const std::string& path) override { pictures_.erase(path); }

  const Picture& fetch(const engine::Texture& texture);
  // Over its budget, the cache lets go of what has not been drawn for longest.
  void finishFrame();
  void clear() { pictures_.clear(); }

 private:
  Picture load(const engine::Texture& texture);

  SDL_Renderer& renderer_;
  PictureCatalogue& catalogue_;
  std::unordered_map<std::string, Picture> pictures_;
  int64_t frame_ = 0;
  bool hasGrown_ = false;
};

}  // namespace wobble
