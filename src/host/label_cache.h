#pragma once

#include <list>
#include <unordered_map>

#include "host/gpu_texture.h"
#include "host/typesetter.h"

namespace wobble {

// The painted texts. A text that rests is painted for exactly its scale; one that wobbles or grows is stretched.
class LabelCache {
 public:
  struct Painting {
    GpuTexture texture;
    double pixelsPerUnit = 1;
    PixelRect area;  // From the top left of the layout's bounds.
    int64_t lastFrame = 0;

    bool isExactFor(double scale) const { return std::abs(scale - pixelsPerUnit) < 0.002 * scale; }
  };

  struct Entry {
    engine::TextStyle style;
    TextLayout layout;
    std::list<Painting> paintings;
    std::vector<double> scalesNow, scalesBefore;  // At which it is shown in this frame, and was in the one before.
  };

  LabelCache(SDL_Renderer& renderer, Typesetter& typesetter) : renderer_(renderer), typesetter_(typesetter) {}

  Entry& fetch(const std::string& text, const engine::TextStyle& style);
  // `usualScale` is that of a text that no parent scales.
  const Painting& paintingFor(Entry& entry, double scale, double usualScale);
  void finishFrame();
  void clear() { entries_.clear(); }

 private:
  Painting& paint(Entry& entry, double scale);

  SDL_Renderer& renderer_;
  Typesetter& typesetter_;
  std::unordered_multimap<std::string, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace wobble
