/*
 * Checks what reaches the screen by drawing the stage into a list and reading the quads back, with
 * small plain pictures whose places can be worked out by hand. Around that it covers what the
 * picture cache keeps and reports, and how a layout is read from its text. Missing pictures and
 * broken layouts must give something empty that can still be used, not a failure.
 */
#include <gmock/gmock.h>

#include "engine/layout_reader.h"
#include "engine/particle_emitter.h"
#include "engine/slider.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using wobble::plainPicture;
using wobble::Stage;

// Keeps the order of the draw list, on which the tests rely to tell what lies below what, and
// leaves out items of other kinds.
std::vector<DrawQuad> quadsOf(const Stage& stage) {
  DrawList list;
  stage.director.draw(list);
  std::vector<DrawQuad> quads;
  for (const auto& item : list) {
    if (const auto* quad = std::get_if<DrawQuad>(&item)) quads.push_back(*quad);
  }
  return quads;
}

TEST(Pictures, AreDrawnByDepthWithTheirParentsPlaceAndOpacity) {
  Stage stage({{"a.png", plainPicture({40, 20})}});
  auto& parent = stage.scene().add<Sprite>({.at = {100, 100}, .scale = 2}, "a.png");
  parent.setRotation(90);
  parent.setOpacity(0.5);
  parent.add<Sprite>({.at = {40, 10}, .depth = 1}, "a.png").setOpacity(0.5);
  parent.add<Sprite>({.at = {0, 10}, .depth = -1}, "a.png");
  parent.add<Sprite>({.visible = false}, "a.png");

  std::vector<std::pair<long, double>> heightsAndOpacities;
  for (const DrawQuad& quad : quadsOf(stage)) {
    heightsAndOpacities.emplace_back(std::lround(quad.toScreen.apply({20, 10}).y), quad.opacity);
  }
  // The lower child, the parent, the upper child; the hidden one is missing. The children lie 20
  // to either side of the parent's middle, which doubles to 40 and is turned upright: 100 + 40 and
  // 100 - 40. Opacities multiply, 0.5 by 0.5 for the last.
  EXPECT_THAT(heightsAndOpacities, ElementsAre(std::pair(140, 0.5), std::pair(100, 0.5), std::pair(60, 0.25)));
}

TEST(Pictures, AMissingOneDrawsNothingAndIsNamedOnce) {
  Stage stage;
  // Four requests in all, two from each sprite, for a single warning.
  for (int i = 0; i < 2; ++i) stage.scene().add<Sprite>({}, "gone.png").setPicture("gone.png");
  EXPECT_TRUE(quadsOf(stage).empty());
  EXPECT_THAT(stage.host.console.warnings, ElementsAre(HasSubstr("gone.png")));
}

TEST(Pictures, APurgeKeepsWhatIsShownOrOnASheet) {
  const wobble::Bitmap picture = plainPicture({40, 20});
  Stage stage({{"shown.png", picture}, {"idle.png", picture}, {"sheet.png", picture}});
  stage.host.files.write(
      "sheet.plist",
      "<plist><dict><key>frames</key><dict><key>eye</key><string>4 2 10 8</string></dict></dict></plist>");
  PictureCache& cache = stage.director.pictures();
  cache.addSheet("sheet.plist", "sheet.png");
  // Held weakly, as a strong pointer here would itself keep the texture alive through the purge.
  const std::weak_ptr<const Texture> idle = cache.load("idle.png").texture;
  const auto& shown = stage.scene().add<Sprite>({}, "shown.png");
  stage.director.purgeCachedData();
  stage.step();
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(cache.load("shown.png").texture, shown.frame().texture);
  EXPECT_EQ(cache.frame("eye").part, (Rect{4, 2, 10, 8}));
  EXPECT_EQ(cache.frame("eye").texture->path, "sheet.png");
}

TEST(Pictures, ASliderShowsItsShareOfTheBar) {
  Stage stage({{"bar.png", plainPicture({100, 10})}, {"thumb.png", plainPicture({10, 10})}});
  auto& slider = stage.scene().add<Slider>({.at = {50, 5}}, Slider::Pictures{"bar.png", "bar.png", "thumb.png"}, 20);
  // 5 of 20 is a quarter of the 100 wide bar. 99 is beyond the most, so the bar stops at its full
  // width.
  for (const auto& [value, width] : {std::pair{5.0, 25.0}, {99, 100}}) {
    slider.setValue(value);
    const std::vector<DrawQuad> quads = quadsOf(stage);
    EXPECT_EQ(quads.at(1).toScreen.bounds(quads.at(1).part.size()), (Rect{0, 0, width, 10}));
    // The thumb's middle sits where the filled part ends.
    EXPECT_EQ(quads.at(2).toScreen.apply({5, 5}), (Vec2{width, 5}));
  }
}

TEST(Pictures, ParticlesLevelOffAtTheirNumber) {
  Stage stage({{"flake.png", plainPicture({4, 4})}});
  stage.scene().add<ParticleEmitter>({},
                                     ParticleEmitter::Settings{.picture = "flake.png", .total = 100, .life = {2, 1}});
  // Twenty seconds, for the number to settle; the margin of 15 leaves room for chance.
  stage.step(1200);
  EXPECT_NEAR(quadsOf(stage).size(), 100, 15);
}

TEST(Pictures, ALayoutIsFoundByNameAndABrokenOneIsEmpty) {
  Stage stage({{"a.png", plainPicture({40, 20})}});
  const auto layout =
      readLayout(stage.director,
                 R"({"children":[{"name":"panel","x":5,"children":[{"name":"02","x":30,"y":10,"picture":"a.png"}]}]})");
  // Places add up through the panel: 5 + 30 is the middle, and half the width less gives 15.
  // Upright, 10 less half of 20 is 0.
  EXPECT_EQ(layout->find("02")->toScreen().bounds({40, 20}), (Rect{15, 0, 40, 20}));
  EXPECT_EQ(layout->find("03"), nullptr);
  // No text at all, a list in place of an object, and a word in place of a number.
  for (const char* broken : {"", "[1]", R"({"children":[{"x":"left"}]})"}) {
    EXPECT_TRUE(readLayout(stage.director, broken)->children().empty());
  }
}

}  // namespace
}  // namespace engine
