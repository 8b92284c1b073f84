/*
 * Shows a value by cutting the bar's picture to the matching share of its width and moving the
 * thumb to the cut.
 */
#include "engine/slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(Director& director, const Pictures& pictures, double maximum)
    : Sprite(director, pictures.track),
      bar_(add<Sprite>({}, pictures.bar)),
      thumb_(add<Sprite>({}, pictures.thumb)),
      barSize_(bar_.size()),
      maximum_(maximum) {
  bar_.setAnchor({0, 0.5});
  bar_.setPosition(size().centre() - Vec2{barSize_.width / 2, 0});
  setValue(0);
}

void Slider::setValue(double value) {
  value_ = std::clamp(value, 0.0, maximum_);
  // Uses the width saved at construction, because `setPart` shrinks the bar's own size: 25 of 100
  // on a bar 200 wide fills 50.
  const double filled = barSize_.width * value_ / maximum_;
  bar_.setPart({0, 0, filled, barSize_.height});
  thumb_.setPosition(bar_.position() + Vec2{filled, 0});
}

}  // namespace engine
