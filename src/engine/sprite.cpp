/*
 * Draws a part of a texture as one quad and keeps the node's size equal to that part, whichever
 * setter changes it.
 */
#include "engine/sprite.h"

#include "engine/director.h"

namespace engine {

Sprite::Sprite(Director& director, SpriteFrame frame) : Node(director) {
  setFrame(std::move(frame));
}

Sprite::Sprite(Director& director, const std::string& path) : Sprite(director, director.pictures().load(path)) {}

void Sprite::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setSize(frame_.part.size());
}

void Sprite::setPicture(const std::string& path) {
  // A picture that is already shown is left alone, including any narrower part chosen with
  // `setPart`.
  if (!frame_.texture || frame_.texture->path != path) setFrame(director().pictures().load(path));
}

void Sprite::setPart(Rect part) {
  frame_.part = part;
  setSize(part.size());
}

void Sprite::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  if (!frame_.texture || frame_.part.width <= 0 || frame_.part.height <= 0) return;
  // Maps x to width - x, so the picture flips within its own box: at a width of 40, 10 lands on
  // 30.
  const Transform placed = mirrored_ ? toScreen * Transform{{-1, 0}, {0, 1}, {frame_.part.width, 0}} : toScreen;
  list.emplace_back(DrawQuad{frame_.texture.get(), frame_.part, placed, tint_, opacity, blend_});
}

}  // namespace engine
