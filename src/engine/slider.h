#pragma once

#include <string>

#include "engine/sprite.h"

namespace engine {

// A gauge that takes no touches: a track, the left part of a bar over it, and a thumb at the bar's end.
class Slider : public Sprite {
 public:
  struct Pictures {
    std::string track, bar, thumb;
  };

  Slider(Director& director, const Pictures& pictures, double maximum);

  double value() const { return value_; }
  // Held between 0 and the maximum.
  void setValue(double value);

 private:
  Sprite& bar_;
  Sprite& thumb_;
  Size barSize_;
  double maximum_;
  double value_ = 0;
};

}  // namespace engine
