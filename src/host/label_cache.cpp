#include "host/label_cache.h"

#include <algorithm>

namespace wobble {
namespace {

constexpr int64_t kFramesKept = 600;
constexpr double kMostStretching = 1.25;

}  // namespace

LabelCache::Entry& LabelCache::fetch(const std::string& text, const engine::TextStyle& style) {
  for (auto [entry, end] = entries_.equal_range(text); entry != end; ++entry) {
    if (entry->second.style == style) return entry->second;
  }
  return entries_.emplace(text, Entry{style, typesetter_.layOut(text, style)})->second;
}

const LabelCache::Painting& LabelCache::paintingFor(Entry& entry, double scale, double usualScale) {
  const bool rests = std::ranges::find(entry.scalesBefore, scale) != entry.scalesBefore.end();
  entry.scalesNow.push_back(scale);
  const auto nearest = std::ranges::min_element(
      entry.paintings, {}, [scale](const Painting& painting) { return std::abs(painting.pixelsPerUnit - scale); });
  const bool serves = nearest != entry.paintings.end() &&
                      (rests ? nearest->isExactFor(scale) : scale <= nearest->pixelsPerUnit * kMostStretching);
  // A text that appears tiny is about to grow.
  Painting& painting = serves ? *nearest : paint(entry, rests || scale > usualScale / 2 ? scale : usualScale);
  painting.lastFrame = frame_;
  return painting;
}

LabelCache::Painting& LabelCache::paint(Entry& entry, double scale) {
  const auto [bitmap, left, top] = typesetter_.paint(entry.layout, entry.style, scale);
  return entry.paintings.emplace_back(
      Painting{upload(renderer_, bitmap), scale, {left, top, bitmap.width, bitmap.height}});
}

void LabelCache::finishFrame() {
  for (auto& [text, entry] : entries_) {
    entry.scalesBefore.swap(entry.scalesNow);
    entry.scalesNow.clear();
  }
  if (++frame_ % kFramesKept != 0) return;
  for (auto& [text, entry] : entries_) {
    entry.paintings.remove_if([this](const Painting& painting) { return painting.lastFrame < frame_ - kFramesKept; });
  }
  std::erase_if(entries_, [](const auto& entry) { return entry.second.paintings.empty(); });
}

}  // namespace wobble
