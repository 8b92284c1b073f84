/*
 * Builds buttons, dimming, sheets, wobbles and frame animations inside a headless TestGame, and
 * reads the outcome from the nodes themselves or from the pictures and texts on show. Tests that
 * need a node on the screen hang it on a layer of the running scene, so the layer has to outlive
 * the waits that follow. Handles and references returned by the helpers point into that scene,
 * which owns the nodes.
 */
#include "frame/ui_kit.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace wobble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPlate = REPATHAN + "redBtnBg.png";

// A layer over the logo, good for the second that the logo lasts.
Layer& addLayer(TestGame& game, double scale = 1) {
  return game.director().runningScene().add<Layer>({.at = game.services().res.origin, .scale = scale});
}

// The menu takes the item over, and the reference stays good as long as its layer does. The button
// sits at (500, 300), the point that the tests press.
MenuItem& showButton(TestGame& game, std::unique_ptr<MenuItem> item, int tag = 7) {
  item->setPosition({500, 300});
  return addLayer(game).add<Menu>({}).addChild(std::move(item), 0, tag);
}

TEST(Res, TheBattleLayerShowsTheWholeFieldAndTouchesMapOntoIt) {
  for (const Size frame : {Size{1136, 640}, {2272, 1280}, {1920, 1080}, {1024, 768}}) {
    SCOPED_TRACE(frame.width);
    TestGame game{{.size = frame}};
    const Res& res = game.services().res;
    EXPECT_NEAR(res.Changescale2 * 1136, res.screenWidth, 1e-9);
    EXPECT_NEAR(res.changeXY(res.origin).x, (res.screenWidth - 1136) / 2, 1e-9);
    EXPECT_NEAR(res.changeXY(res.origin).y, -res.DistanceY, 1e-9);
    // Together with the first check on x this fixes DistanceX at (1136 - screenWidth) / 2, so a
    // screen narrower than the field has a positive one.
    EXPECT_NEAR(res.changeXY(res.origin).x, -res.DistanceX, 1e-9);
    EXPECT_NEAR((res.changeXY({568, 320}) - res.screenCentre()).length(), 0, 1e-9);
  }
}

TEST(UiKit, AButtonGrowsUnderTheFingerReportsItsTagAndVanishesWhenDisabled) {
  TestGame game;
  std::vector<int> taps;
  MenuItem& item =
      showButton(game, util::createButton(
                           game.services(), kPlate, [&](int tag, MenuItem&) { taps.push_back(tag); }, "a.JPG"));
  // Measured before the press, as the base for the factor of 1.1 below.
  const double width = game.picture("redBtnBg.png").box.width;
  EXPECT_EQ(item.normalFace().childByTag<Label>(kCaptionTag)->style().size, 30);
  EXPECT_EQ(item.pressedFace().childByTag<Label>(kCaptionTag)->style().size, 32);

  game.pointer().down({500, 300});
  EXPECT_NEAR(game.picture("redBtnBg.png").box.width, 1.1 * width, 1e-6);
  game.pointer().up({500, 300});
  item.setEnabled(false);
  game.tap({500, 300});
  // The finger came down twice, but only the tap before setEnabled(false) is reported, with the
  // tag that showButton gives by default.
  EXPECT_THAT(taps, ElementsAre(7));
  EXPECT_FALSE(game.shows("redBtnBg.png"));
  EXPECT_THAT(game.texts(), IsEmpty());
}

TEST(UiKit, CaptionsArePicturesOrTextsAndAPriceHasItsCoin) {
  TestGame game;
  const auto pictured = util::createUnitItem(game.services(), kPlate, REPATHAN + "gold.png", REPATHBJ + "LOGO.jpg", {});
  EXPECT_NE(pictured->pressedFace().childByTag<Sprite>(kCaptionTag), nullptr);
  EXPECT_EQ(pictured->pressedFace().scale().x, 1);
  // Without a caption the face has no child at all, not even an empty label.
  EXPECT_THAT(util::createButton(game.services(), kPlate, {})->normalFace().children(), IsEmpty());

  const auto priced = util::createShopItem(game.services(), 500, {});
  // Both faces need the price and the coin, or they would disappear while the item is pressed.
  for (const Node* face : {&priced->normalFace(), &priced->pressedFace()}) {
    EXPECT_EQ(face->childByTag<Label>(kCaptionTag)->text(), "500");
    EXPECT_NE(face->childByTag<Sprite>(kGoldIconTag), nullptr);
  }
}

TEST(UiKit, TheBeginButtonSaysItsEnglishOnceEvenWhenDisabled) {
  for (const std::string language : {"en", "ko"}) {
    TestGame game{{.language = language}};
    const auto face = [&] { return std::make_unique<Sprite>(game.director(), kPlate); };
    showButton(game, util::createBeginItemWithSprite(game.services(), face(), face(), {})).setEnabled(false);
    // The item was built with two faces and is disabled by now, yet exactly one English picture
    // may show.
    ASSERT_EQ(game.pictures("beginBattle_en.png").size(), 1U);
    EXPECT_EQ(game.shows("beginBattle_ko.png"), language == "ko");
    // The equality tests both ways: in English the picture must be within 1 of the button's
    // middle, and in Korean, where it shares the button with the Korean picture, it must be
    // further off.
    EXPECT_EQ(std::abs(game.picture("beginBattle_en.png").box.centre().x - 500) < 1, language == "en");
  }
}

TEST(UiKit, DimmingCoversTheScreenUntilItsOwnBoxCloses) {
  for (const Size frame : {Size{1136, 640}, {1920, 1080}, {1024, 768}, {1136, 852}}) {
    SCOPED_TRACE(frame.width);
    TestGame game{{.size = frame}};
    // This layer is scaled, and the dimming has to reach the corners of the screen in spite of
    // that.
    Layer& opener = addLayer(game, game.services().res.Changescale2);
    Layer& other = addLayer(game);
    util::InitandAddMenghui(game.services(), opener);
    game.wait(0.2);
    const Rect dimmed = game.picture("menghui.png").box;
    const Rect visible = game.director().visibleArea();
    // The corners are taken 0.01 inside the visible area, so that rounding cannot decide the
    // result.
    EXPECT_TRUE(dimmed.contains({visible.x + 0.01, visible.y + 0.01}));
    EXPECT_TRUE(dimmed.contains({visible.x + visible.width - 0.01, visible.y + visible.height - 0.01}));

    // A box on another layer must leave the dimming alone; only the box on the layer that opened
    // it takes it away.
    util::RemoveMenghui(other.add<Layer>({}));
    EXPECT_TRUE(game.shows("menghui.png"));
    util::RemoveMenghui(opener.add<Layer>({.depth = kBoxDepth}));
    EXPECT_FALSE(game.shows("menghui.png"));
  }
}

TEST(UiKit, ASheetSlidesOutComesBackAndCanBeRemovedOnTheWay) {
  TestGame game;
  // The handle turns false once the sheet is gone, so the last check can ask without touching a
  // removed node.
  const Handle<Sheet> sheet = addLayer(game).add<Sheet>({.at = {300, 600}}, kPlate);
  util::sheetShiftOut(game.services(), *sheet, AfterSlide::Hide);
  game.wait(0.1);
  EXPECT_TRUE(sheet->isMovingOut && sheet->isVisible());
  game.wait(0.1);
  EXPECT_FALSE(sheet->isMovingOut || sheet->isVisible());
  EXPECT_EQ(sheet->position(), (Vec2{300, 710}));

  util::sheetShiftIn(game.services(), *sheet, 580);
  game.wait(0.2);
  EXPECT_TRUE(sheet->isVisible());
  // The sheet started at 600 and went out to 710, but it comes back to the height passed in, not
  // to where it was.
  EXPECT_EQ(sheet->position(), (Vec2{300, 580}));

  util::sheetShiftOut(game.services(), *sheet, AfterSlide::Remove);
  game.wait(0.2);
  EXPECT_FALSE(sheet);
}

TEST(UiKit, TheWobblesSwingAboutTheirScaleAndNeverRestThere) {
  struct Case {
    ActionPtr wobble;
    Vec2 afterOneStep, afterTwo;
  };
  // The figures are the base scale times 0.95, 1 or 1.05: for a base of 0.75 that gives 0.7125 and
  // 0.7875, which the second wobble swaps between the axes at each step.
  Case cases[] = {{getChangAction(1, 1), {0.95, 1.05}, {1, 0.95}},
                  {getFangAction(0.75, 0.75), {0.7125, 0.7875}, {0.7875, 0.7125}}};
  // The reference is not const because runAction takes the wobble out of its case.
  for (Case& c : cases) {
    TestGame game;
    game.openMap();  // Which outlasts the logo.
    Node& node = addLayer(game).add<Node>({});
    node.runAction(std::move(c.wobble));
    for (const Vec2 expected : {c.afterOneStep, c.afterTwo, c.afterOneStep}) {
      game.wait(0.55);
      EXPECT_NEAR(node.scale().x, expected.x, 1e-9);
      EXPECT_NEAR(node.scale().y, expected.y, 1e-9);
    }
  }
}

TEST(UiKit, AnAnimationTakesTheNumberedFramesUpToTheFirstGap) {
  TestGame game;
  const std::string list = game.host().files.writableFolder() + "flap.plist";
  // There is no flap3.png, so flap4.png must be left out although the sheet has it.
  game.host().files.write(
      list,
      "<plist><dict><key>frames</key><dict><key>flap1.png</key><string>0 0 10 10</string>"
      "<key>flap2.png</key><string>10 0 10 10</string><key>flap4.png</key><string>20 0 10 10</string>"
      "</dict></dict></plist>");
  game.director().pictures().addSheet(list, REPATHXG + "eyes.png");
  const Animation flap = util::createAnimationWithSingleFrameN(game.services(), "flap", 0.1, 2, true);
  ASSERT_EQ(flap.frames.size(), 2U);
  EXPECT_EQ(flap.frames[1].part.x, 10);
  EXPECT_TRUE(util::createAnimationWithSingleFrameN(game.services(), "none", 0.1, 1, false).frames.empty());
  EXPECT_THAT(game.warnings(), IsEmpty());
}

}  // namespace
}  // namespace wobble
