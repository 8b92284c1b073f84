/*
 * Renders small scenes offscreen and checks the pixels, then the breaking and repainting of text.
 * A test fills a Stage with generated pictures, adds nodes to its scene and has a Camera
 * photograph the director; helpers then read one point or the bounding box of the bright pixels.
 * Pictures hold two pixels per design unit, while the shots at the default size hold one, so
 * expected places are in units.
 */
#include <gmock/gmock.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "host/line_breaking.h"
#include "playtest/camera.h"
#include "support/stage.h"

namespace wobble {
namespace {

using engine::Label;
using engine::Sprite;
using testing::ElementsAreArray;

constexpr Pixel kWhite{255, 255, 255, 255};

Pixel grey(uint8_t level) {
  return {level, level, level, 255};
}

// The red of the pixel at a point of the design.
int redAt(const Bitmap& shot, engine::Vec2 point) {
  // The design counts y upwards and the bitmap counts rows downwards, so the point (50, 50) is
  // read from row 590 of 640.
  return shot.at(static_cast<int>(point.x), 640 - static_cast<int>(point.y)).red;
}

// Bounds the pixels whose green is at least 128. Right and bottom lie one past the last such
// pixel, so a single one at (3, 5) gives {3, 5, 1, 1}. A shot without any gives negative sides,
// which equal no expected box.
PixelRect inkOf(const Bitmap& shot) {
  int left = shot.width, top = shot.height, right = 0, bottom = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y).green < 128) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  return {left, top, right - left, bottom - top};
}

TEST(Renderer, BlendsFadesAndTintsWithOpenGlAndWithout) {
  for (const char* driver : {"software", "opengl"}) {
    SCOPED_TRACE(driver);
    // The hint counts only for renderers made after it, so it has to come before the stage and the
    // camera.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    Stage stage({{"ground.png", plainPicture({400, 100}, grey(100))},
                 {"light.png", plainPicture({50, 50}, grey(158))},
                 {"white.png", plainPicture({50, 50})}});
    stage.scene().add<Sprite>({.at = {200, 50}}, "ground.png");
    stage.scene().add<Sprite>({.at = {50, 50}}, "light.png").setBlend(engine::Blend::SourceColour);
    stage.scene().add<Sprite>({.at = {150, 50}}, "white.png").setOpacity(0.5);
    stage.scene().add<Sprite>({.at = {250, 50}}, "white.png").setColor({30, 0, 0});
    const Bitmap shot = Camera(stage.host).photograph(stage.director);
    // Light and ground are both scaled by the light's own colour: 158 * 158 / 255 + 100 * 158 /
    // 255 is about 98 + 62 = 160.
    EXPECT_NEAR(redAt(shot, {50, 50}), 158.0 * (158 + 100) / 255, 3);
    // Half of white over the ground: 127.5 + 50 = 177.5.
    EXPECT_NEAR(redAt(shot, {150, 50}), 177, 3);
    EXPECT_NEAR(redAt(shot, {250, 50}), 30, 3);
  }
}

TEST(Renderer, PlacesPartsMirrorsAndClipsAndLosesNothingOfASparsePicture) {
  Bitmap sparse = plainPicture({400, 300}, {});
  for (int i = 0; i < 80 * 40; ++i) sparse.at(100 + i % 80, 120 + i / 80) = kWhite;  // 40 by 20 units at (50, 60).
  struct Case {
    std::function<void(Sprite&)> arrange;
    PixelRect ink;
  };
  // The picture is 300 units high and stands on the bottom edge, so ink 60 below its top starts at
  // row 640 - 300 + 60 = 400. Mirroring moves its left edge to 400 - 50 - 40 = 310.
  for (const Case& c : {Case{[](Sprite&) {}, {50, 400, 40, 20}},
                        {[](Sprite& sprite) { sprite.setMirrored(true); }, {310, 400, 40, 20}},
                        {[](Sprite& sprite) {
                           // The part starts 10 units inside the ink in both directions, which
                           // leaves 30 by 10 of it in the corner. At 100 units high its top is row
                           // 540.
                           sprite.setPart({60, 70, 100, 100});
                         },
                         {0, 540, 30, 10}},
                        {[](Sprite& sprite) { sprite.parent()->setClipsChildren(true); }, {50, 410, 20, 10}}}) {
    Stage stage({{"sparse.png", sparse}});
    // Centred at (35, 115) with a size of 70 by 230, the holder has its lower left corner at the
    // origin. When it clips, it cuts the ink at column 70 and above row 410, leaving 20 by 10.
    auto& holder = stage.scene().add<engine::Node>({.at = {35, 115}});
    holder.setSize({70, 230});
    auto& sprite = holder.add<Sprite>({}, "sparse.png");
    sprite.setAnchor({0, 0});
    c.arrange(sprite);
    EXPECT_EQ(inkOf(Camera(stage.host).photograph(stage.director)), c.ink);
  }
}

TEST(Renderer, APictureDrawnSmallNeitherGlittersNorGetsADarkFringe) {
  Bitmap stripes = plainPicture({200, 200});
  Bitmap spot = plainPicture({200, 200}, {});
  for (int i = 0; i < 400 * 400; ++i) {
    // A row is 400 pixels long, a multiple of 4, so this blackens whole columns. Three white
    // columns in four average 255 * 3 / 4 = 191, which the shrunken picture must show evenly.
    if (i % 4 == 0) stripes.pixels[i] = grey(0);
    // The pixels around the disc are transparent black. If scaling mixed their colour into the
    // rim, a dark ring would show on the white sprite beneath; the scan of 40 units to either side
    // crosses the rim at about 25.
    if (std::hypot(i % 400 - 200, i / 400 - 200) < 150) spot.pixels[i] = kWhite;
  }
  Stage stage({{"stripes.png", stripes}, {"spot.png", spot}, {"white.png", plainPicture({100, 100})}});
  stage.scene().add<Sprite>({.at = {100, 100}, .scale = 0.23}, "stripes.png");
  stage.scene().add<Sprite>({.at = {300, 100}}, "white.png");
  stage.scene().add<Sprite>({.at = {300, 100}, .scale = 0.33}, "spot.png");
  const Bitmap shot = Camera(stage.host).photograph(stage.director);
  for (int x = -20; x < 20; ++x) EXPECT_NEAR(redAt(shot, {100.0 + x, 100}), 191, 4);
  for (int x = -40; x < 40; ++x) EXPECT_GE(redAt(shot, {300.0 + x, 100}), 252);
}

TEST(Renderer, ALostOrSpoiltPictureKeepsItsPlaceDrawsNothingAndIsNamedOnce) {
  Stage stage({{"lost.png", plainPicture({40, 20})}, {"spoilt.png", plainPicture({40, 20})}});
  // The files are spoilt before any sprite asks for them, yet both sprites must still report the
  // size of the original picture.
  std::filesystem::remove(stage.host.files.locate("lost.png"));
  stage.host.files.write("spoilt.png", "no picture");
  for (const char* name : {"lost.png", "spoilt.png"}) {
    EXPECT_EQ(stage.scene().add<Sprite>({.at = {50, 50}}, name).size(), (engine::Size{40, 20}));
  }
  using testing::EndsWith;
  // A missing file is noticed when the sprite is made, a damaged one only when it is drawn. The
  // second photograph must add no further warning.
  EXPECT_THAT(stage.host.console.warnings, testing::ElementsAre(EndsWith("lost.png")));
  for (int time = 0; time < 2; ++time) EXPECT_EQ(redAt(Camera(stage.host).photograph(stage.director), {50, 50}), 0);
  EXPECT_THAT(stage.host.console.warnings, testing::ElementsAre(EndsWith("lost.png"), EndsWith("spoilt.png")));
}

TEST(Text, BreaksBetweenWordsOrIdeographsButNotBeforeClosingMarks) {
  const auto characters = [](const std::string& line) {
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts characters, so each
    // is one unit wide and a line holds five.
    return 1.0 * std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; });
  };
  // A word longer than the line, such as "wonderful", stays whole. Where 。 would open a line, the
  // character before it moves down as well, and a number like 120 is not split although two of its
  // digits would fit.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"to be or not", {"to be", "or", "not"}},
      {"a wonderful b", {"a", "wonderful", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"占领所有的果冻", {"占领所有的", "果冻"}},
      {"占领果冻吧。好", {"占领果冻", "吧。好"}},
      {"ゼリーを「取る」", {"ゼリーを", "「取る」"}},
      {"必须在120秒内", {"必须在", "120秒内"}},
      {"모든 젤리를 점령", {"모든", "젤리를", "점령"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_THAT(breakLines(text, 5, characters), ElementsAreArray(lines));
}

TEST(Text, StaysCentredInsideItsBoxInEveryLanguageAndWindow) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "Capture every last jelly within ninety seconds, unquestionably"},
      {"zh", "在九十秒之内占领战场上所有的果冻，一个也不要留下。"},
      {"ko", "구십 초 안에 전장의 모든 젤리를 하나도 남김없이 점령하세요"},
      {"ja", "九十秒以内に、フィールドのゼリーをすべて占領しよう。"}};
  for (const auto& [language, text] : cases) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(text);
      Stage stage({}, {{1136.0 * scale, 640.0 * scale}, language});
      stage.scene().add<Label>({.at = {500, 320}}, text, engine::TextStyle{.size = 40, .box = {200, 80}});
      const PixelRect ink = inkOf(Camera(stage.host).photograph(stage.director));
      // Sizes are divided by the scale to compare them in design units. One unit over the box is
      // allowed for soft edges, and the lower bounds catch text that shrinks far more than the box
      // asks.
      EXPECT_THAT(ink.width / scale, testing::AllOf(testing::Gt(140), testing::Le(201)));
      EXPECT_THAT(ink.height / scale, testing::AllOf(testing::Gt(40), testing::Le(81)));
      EXPECT_NEAR((ink.x + ink.width / 2.0) / scale, 500, 5);
      EXPECT_NEAR((ink.y + ink.height / 2.0) / scale, 320, 3);
    }
  }
}

TEST(Text, IsPaintedAgainOnlyOnceItComesToRest) {
  Stage stage;
  const Window window({100, 100}, Window::Mode::Offscreen);
  LabelCache cache(window.renderer(), stage.host.typesetter);
  LabelCache::Entry& label = cache.fetch("Wobble", {});
  const auto showAt = [&](double scale) {
    // Each call stands for one frame: it asks for a painting at the scale and then lets the cache
    // close the frame.
    const double painted = cache.paintingFor(label, scale, 1).pixelsPerUnit;
    cache.finishFrame();
    return painted;
  };
  // The label grows, then swings between 0.9 and 1.1, so the scale keeps changing. These frames
  // must not leave a pile of paintings behind.
  for (int frame = 1; frame <= 12; ++frame) showAt(frame / 12.0);
  for (int frame = 1; frame <= 100; ++frame) showAt(1 + std::sin(frame / 5.0) / 10);
  showAt(0.8);
  EXPECT_EQ(label.paintings.size(), 1);
  // The second frame in a row at 0.8 counts as rest, and only now must the painting match the
  // scale exactly.
  EXPECT_EQ(showAt(0.8), 0.8);
}

}  // namespace
}  // namespace wobble
