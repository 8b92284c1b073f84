#pragma once

#include <string>

#include "engine/node.h"
#include "engine/picture_cache.h"

namespace engine {

// A node that shows a picture, or a part of one, and has its size.
class Sprite : public Node {
 public:
  explicit Sprite(Director& director, SpriteFrame frame = {});
  Sprite(Director& director, const std::string& path);

  const SpriteFrame& frame() const { return frame_; }
  void setFrame(SpriteFrame frame);
  void setPicture(const std::string& path);
  // Shows only this part of the texture, measured from its top left.
  void setPart(Rect part);

  // Left to right; the picture only, not the children.
  bool isMirrored() const { return mirrored_; }
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  void setColor(Color tint) { tint_ = tint; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;

 private:
  SpriteFrame frame_;
  Color tint_;
  Blend blend_ = Blend::Alpha;
  bool mirrored_ = false;
};

}  // namespace engine
