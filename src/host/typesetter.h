#pragma once

#include <SDL_ttf.h>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "host/bitmap.h"
#include "host/owned.h"

namespace wobble {

// A text broken into lines, in design units, so that it is set alike in every window.
struct TextLayout {
  std::vector<std::string> lines;
  double fontSize = 0;
  engine::Size block;   // What the lines take up.
  engine::Size bounds;  // The style's box, or the block where it has none.
};

// A painted text, and where its top left pixel lies from the top left of the layout's bounds.
struct TextBitmap {
  Bitmap bitmap;
  int left = 0, top = 0;
};

// Sets and paints texts. Whatever font a style names, it is Noto Sans CJK Bold, in the face of the game's language.
class Typesetter {
 public:
  Typesetter(std::string language, engine::Console& console);
  ~Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;

  TextLayout layOut(const std::string& text, const engine::TextStyle& style);
  TextBitmap paint(const TextLayout& layout, const engine::TextStyle& style, double pixelsPerUnit);

 private:
  using Font = Owned<TTF_Font, TTF_CloseFont>;

  // Waits for the first text, so that the first picture need not wait for the font.
  bool openFonts();
  double widthInEms(const std::string& line);
  TextLayout layOutAtSize(const std::string& text, double fontSize, engine::Size box);

  std::string language_;
  engine::Console& console_;
  bool searched_ = false;
  Font ruler_;  // Keeps one large size, for measuring.
  Font brush_;  // Changes its size for each text painted.
};

}  // namespace wobble
