/*
 * Breaks texts into lines, shrinks them until they fit their box, and paints them into bitmaps.
 * layOut works in design units with the ruler font alone; paint takes its result, together with
 * the same style, and scales it to pixels with the brush font. Painting gathers glyph coverage in
 * the alpha channel over a uniform text colour, and light texts then get a dark outline made from
 * that coverage. Both entry points open the fonts on first use and return empty results without
 * them.
 */
#include "host/typesetter.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "host/line_breaking.h"

namespace wobble {
namespace {

using engine::Color;
using engine::TextStyle;

constexpr int kRulerSize = 200;
constexpr double kLineHeight = 1.22;           // In ems, like the next two.
constexpr double kBaselineBelowMiddle = 0.38;  // Centres both digits and Han characters in their line.
constexpr double kOutlineWidth = 0.085;
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestFontSize = 2;
constexpr Color kOutlineColour{52, 30, 22};

struct FontFile {
  std::string path;
  int face = 0;
};

// Fontconfig answers with the nearest match, which may be another font. The two substitutions have
// to run before FcFontMatch. An empty path means that nothing was found.
FontFile findFont(const std::string& language) {
  // The Japanese face also serves English: its quotation marks are of Latin width.
  const std::string region = language == "zh" ? "SC" : language == "ko" ? "KR" : "JP";
  const std::string name = "Noto Sans CJK " + region + ":bold";
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
  // The path belongs to the match, so it is copied into the result before the match is freed.
  FontFile font{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &font.face);
  return font;
}

// The library takes whole points only; the resolution supplies the fraction.
void setPixelSize(TTF_Font* font, double pixels) {
  constexpr int kPoints = 4;
  // Pixels are points * dpi / 72, so one dpi is 1/18 of a pixel: 30.3 pixels give 545 dpi, which
  // is 30.28 pixels.
  const auto dpi = static_cast<unsigned>(std::max(pixels, 1.0) * 72 / kPoints);
  TTF_SetFontSizeDPI(font, kPoints, dpi, dpi);
}

int rounded(double value) {
  return static_cast<int>(std::lround(value));
}

// Weighs the channels by how bright they look: yellow (255, 255, 0) comes to about 226 and counts
// as light, pure red to 76 and does not.
bool isLight(Color colour) {
  return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue > 165;
}

// The line's pixels are a byte each, and say how much of them the glyphs cover.
void stamp(const SDL_Surface& line, int left, int top, Bitmap& bitmap) {
  for (int y = std::max(0, -top); y < std::min(line.h, bitmap.height - top); ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(line.pixels) + static_cast<ptrdiff_t>(y) * line.pitch;
    for (int x = std::max(0, -left); x < std::min(line.w, bitmap.width - left); ++x) {
      uint8_t& alpha = bitmap.at(left + x, top + y).alpha;
      // The maximum keeps the blank edge of one line from wiping out glyphs of another that it
      // overlaps.
      alpha = std::max(alpha, row[x]);
    }
  }
}

// The glyphs' coverage, swollen by a round pen with a soft edge.
std::vector<uint8_t> swollen(const Bitmap& glyphs, double radius) {
  std::vector<uint8_t> coverage(glyphs.pixels.size());
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full weight within the radius, then a fall to zero over one pixel. With radius 2.5, an
      // offset of 2 weighs 256 and one of 3 weighs 128. No whole offset beyond reach could weigh
      // anything.
      const int weight = rounded(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      // The empty margin keeps a shift from wrapping paint round to the other side.
      const ptrdiff_t shift = dy * glyphs.width + dx;
      // Together with the loop's start, this keeps both i and i + shift inside the bitmap; an end
      // of 0 skips offsets without weight.
      const ptrdiff_t end = weight == 0 ? 0 : std::ssize(coverage) - std::max<ptrdiff_t>(shift, 0);
      for (ptrdiff_t i = std::max<ptrdiff_t>(-shift, 0); i < end; ++i) {
        coverage[i] = std::max(coverage[i], static_cast<uint8_t>(glyphs.pixels[i + shift].alpha * weight / 256));
      }
    }
  }
  return coverage;
}

void addOutline(Bitmap& glyphs, double radius) {
  // Has to be taken first, since the loop below replaces the alpha that it is made from.
  const std::vector<uint8_t> outline = swollen(glyphs, radius);
  for (size_t i = 0; i < outline.size(); ++i) {
    Pixel& pixel = glyphs.pixels[i];
    // Lays the fill over the outline colour by the glyph's own coverage: 255 gives pure fill, 0
    // pure outline.
    const auto over = [&](int fill, int dark) {
      return static_cast<uint8_t>(dark + (fill - dark) * pixel.alpha / 255);
    };
    pixel = {over(pixel.blue, kOutlineColour.blue), over(pixel.green, kOutlineColour.green),
             over(pixel.red, kOutlineColour.red), outline[i]};
  }
}

}  // namespace

Typesetter::Typesetter(std::string language, engine::Console& console)
    : language_(std::move(language)), console_(console) {
  TTF_Init();
}

Typesetter::~Typesetter() {
  // Members are destroyed only after this body, and the fonts must be closed while the library is
  // still running.
  ruler_.reset();
  brush_.reset();
  TTF_Quit();
}

bool Typesetter::openFonts() {
  // One search for good: a failure is warned of once, and later calls just return false.
  if (!std::exchange(searched_, true)) {
    const FontFile file = findFont(language_);
    ruler_.reset(TTF_OpenFontIndex(file.path.c_str(), kRulerSize, file.face));
    brush_.reset(TTF_OpenFontIndex(file.path.c_str(), kRulerSize, file.face));
    if (ruler_ && brush_) {
      TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
      TTF_SetFontHinting(brush_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    } else {
      console_.warn("No font was found, so no text is shown. Please install Noto Sans CJK.");
    }
  }
  return ruler_ && brush_;
}

double Typesetter::widthInEms(const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(ruler_.get(), line.c_str(), &width, nullptr);
  return 1.0 * width / kRulerSize;
}

TextLayout Typesetter::layOutAtSize(const std::string& text, double fontSize, engine::Size box) {
  const auto widthOf = [&](const std::string& line) { return widthInEms(line) * fontSize; };
  // A box side of zero or less sets no limit.
  TextLayout layout{breakLines(text, box.width > 0 ? box.width : std::numeric_limits<double>::infinity(), widthOf),
                    fontSize};
  for (const std::string& line : layout.lines) {
    layout.block.width = std::max(layout.block.width, widthOf(line));
    layout.block.height += kLineHeight * fontSize;
  }
  layout.bounds = {box.width > 0 ? box.width : layout.block.width, box.height > 0 ? box.height : layout.block.height};
  return layout;
}

TextLayout Typesetter::layOut(const std::string& text, const TextStyle& style) {
  if (!openFonts()) return {};
  for (double size = style.size;; size *= kShrinkStep) {
    TextLayout layout = layOutAtSize(text, size, style.box);
    // Leaves out the spacing of one line, which holds no ink: three lines at size 20 take up 73.2
    // units but count as 68.8.
    const double inkHeight = layout.block.height - (kLineHeight - 1) * size;
    // Sizes go down by 5% a round, as in 40, 38, 36.1. Below size 2 the layout is returned even if
    // it overflows, so the loop ends for any box.
    if ((layout.block.width <= layout.bounds.width && inkHeight <= layout.bounds.height) || size < kSmallestFontSize)
      return layout;
  }
}

TextBitmap Typesetter::paint(const TextLayout& layout, const TextStyle& style, double pixelsPerUnit) {
  if (!openFonts()) return {};
  const double em = layout.fontSize * pixelsPerUnit;
  const double outline = std::max(1.0, kOutlineWidth * em);
  const double centring = style.align == engine::Align::Centre ? 0.5 : 0;
  // Room for the outline and for glyphs that stick out of their line. At 50 pixels to an em the
  // outline is 4.25, and the margin 9 + 2 = 11.
  const int margin = rounded(outline + 0.1 * em) + 2;
  const int width = rounded(layout.block.width * pixelsPerUnit);
  TextBitmap painted{{width + 2 * margin, rounded(layout.block.height * pixelsPerUnit) + 2 * margin},
                     rounded((layout.bounds.width - layout.block.width) * centring * pixelsPerUnit) - margin,
                     rounded((layout.bounds.height - layout.block.height) / 2 * pixelsPerUnit) - margin};
  // The colour goes everywhere with no alpha, because stamp writes nothing but alpha.
  std::ranges::fill(painted.bitmap.pixels, Pixel{style.color.blue, style.color.green, style.color.red, 0});

  setPixelSize(brush_.get(), em);
  double baseline = margin + (kLineHeight / 2 + kBaselineBelowMiddle) * em;
  for (const std::string& text : layout.lines) {
    const Surface line(TTF_RenderUTF8_Shaded(brush_.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (line) {
      // The surface's top lies one ascent above the baseline. Its hinted width can differ from the
      // ruler's unhinted one, and the margin takes up the difference.
      stamp(*line, margin + rounded((width - line->w) * centring), rounded(baseline) - TTF_FontAscent(brush_.get()),
            painted.bitmap);
    }
    // Moves on even when nothing was rendered, so that such a line keeps its space.
    baseline += kLineHeight * em;
  }
  if (isLight(style.color)) addOutline(painted.bitmap, outline);
  return painted;
}

}  // namespace wobble
