#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// A node that shows a text. Only the host knows how large that comes out, so place a label by its anchor.
class Label : public Node {
 public:
  Label(Director& director, std::string text, TextStyle style)
      : Node(director), text_(std::move(text)), style_(std::move(style)) {}

  const std::string& text() const { return text_; }
  void setText(std::string_view text) { text_ = text; }
  const TextStyle& style() const { return style_; }
  void setColor(Color color) { style_.color = color; }
  void setBox(Size box) { style_.box = box; }

 protected:
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override {
    if (!text_.empty()) list.emplace_back(DrawText{&text_, &style_, anchor(), toScreen, opacity});
  }

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
