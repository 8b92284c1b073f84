#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A picture file as the game knows it; its pixels are the host's business.
struct Texture {
  std::string path;
  Size size;  // In design units.
};

enum class Blend {
  Alpha,
  SourceColour,  // Both factors are the source's colour: c over d gives c × (c + d).
};

enum class Align { Left, Centre };

// How a text is set. With a box it wraps, is centred vertically in it, and shrinks until it fits.
struct TextStyle {
  std::string font;
  double size = 24;  // In design units.
  Color color;       // A light colour gets a thin dark outline.
  Size box;          // None for a single line as long as it needs.
  Align align = Align::Centre;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A part of a texture, drawn over the rectangle from (0, 0) to the part's size.
struct DrawQuad {
  const Texture* texture;
  Rect part;  // In design units, from the texture's top left.
  Transform toScreen;
  Color tint;
  double opacity;
  Blend blend;
};

// A text, placed so that the point `anchor` of its bounds (0 to 1 each way) lies on the origin.
struct DrawText {
  const std::string* text;
  const TextStyle* style;
  Vec2 anchor;
  Transform toScreen;
  double opacity;
};

// What follows shows only inside the area, until the next clip.
struct DrawClip {
  Rect area;
};

// One frame, back to front, in design units with y upward. It points into the nodes, so it is good until the next step.
using DrawList = std::vector<std::variant<DrawQuad, DrawText, DrawClip>>;

}  // namespace engine
