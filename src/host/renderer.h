#pragma once

#include "engine/draw_list.h"
#include "host/label_cache.h"
#include "host/texture_cache.h"
#include "host/viewport.h"
#include "host/window.h"

namespace wobble {

// Draws the game's frames into a window.
class Renderer {
 public:
  Renderer(Window& window, PictureCatalogue& catalogue, Typesetter& typesetter);

  engine::PictureStore& pictures() { return textures_; }
  // The frame shows once the window presents it.
  void draw(const engine::DrawList& list, engine::Rect visibleArea);
  // Draws the frame as it looks at rest, and reads it back.
  Bitmap photograph(const engine::DrawList& list, engine::Rect visibleArea);
  // For when the graphics device has lost them.
  void forgetTextures();

 private:
  void drawItem(const engine::DrawQuad& quad, const Viewport& viewport);
  void drawItem(const engine::DrawText& text, const Viewport& viewport);
  void drawItem(const engine::DrawClip& clip, const Viewport& viewport);
  void addQuad(const engine::Transform& toPixels, engine::Rect area, engine::Size textureSize, SDL_Color colour);
  void submit(SDL_Texture& texture, SDL_BlendMode blend);
  void submitBySourceColour(SDL_Texture& texture);

  Window& window_;
  TextureCache textures_;
  LabelCache labels_;
  engine::Rect clip_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace wobble
