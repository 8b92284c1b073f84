/*
 * Checks the boxes that open from the map: the offers, settings with its help, the side buttons
 * and the player's avatar. Each test starts from a BoxGame, which is already settled on the map,
 * opens a box by pressing a picture, and compares what is shown, heard or saved afterwards. Many
 * cases tap again while a box is opening or closing, because that is when a grant could happen
 * twice or a touch could reach the map.
 */
#include "boxes/box_play.h"
#include "boxes/clothing.h"
#include "boxes/total_box.h"
#include "map/share_box.h"

namespace wobble {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Carries the English file name, so it suits the tests that keep the default language. Those that
// go through the languages build the name themselves.
constexpr const char* kGiftButton = "an/libao_en.png";

// Sets the order in which the goods of each Case are written: energy, gold, speed-ups, growth
// substance, strengtheners, meihuo.
auto goodsOf(const PlayerRecord& record) {
  return std::array{record.Energy,          record.goldCount,  record.speedUpCount, record.growthSubstanceCount,
                    record.strengthenCount, record.meihuoCount};
}

TEST(Offers, ADoubleTapGrantsOnceAndSavesWhileClosingGrantsNothing) {
  struct Case {
    const char* opener;
    std::array<Amount, 6> goods;
    Amount energyCap;
    bool offersAgain;
  };
  // Each row starts from 3 energy and 10 gold. The gold offer adds 1990, which makes 2000, and a
  // second grant would make 3990. The gift brings the gold to 3009 and also raises the energy cap
  // to 50.
  for (const Case& c : {Case{"hp_bottom.png", {25, 10, 0, 0, 0, 0}, 25, false},
                        {"gold_bottom.png", {3, 2000, 0, 0, 0, 0}, 25, true},
                        {kGiftButton, {3, 3009, 2, 2, 2, 4}, 50, false}}) {
    SCOPED_TRACE(c.opener);
    BoxGame game{{.record = {.Energy = 3}}};
    game.press(c.opener);
    game.tapPicture("closeBtn.png");
    // This tap lands on a box that is already closing, and the goods below must be unchanged.
    game.tapPicture("ok_en.png");
    game.wait(0.5);
    EXPECT_THAT(goodsOf(game.record()), ElementsAre(3, 10, 0, 0, 0, 0));

    game.press(c.opener);
    game.doubleTap("ok_en.png");
    game.wait(1.6);
    EXPECT_EQ(goodsOf(game.savedRecord()), c.goods);
    EXPECT_EQ(game.energy().all_theMaxRestoreEnergy, c.energyCap);
    EXPECT_FALSE(game.shows("menghui.png"));

    // Opening the offer once more tells whether it can be repeated, which holds for gold alone
    // among the three.
    game.press(c.opener);
    EXPECT_EQ(game.shows("ok_en.png"), c.offersAgain);
  }
}

TEST(Offers, TwoOpenGiftPanelsGrantOnePack) {
  BoxGame game;
  game.press(kGiftButton);
  // A second gift panel is opened by hand on the same parent as the first, which gives two OK
  // buttons over each other. Each gets a press, yet the gold must be 3009, where two packs would
  // make 6008.
  TotalBox panels{game.services()};
  panels.open(*game.picture("menghui.png").node->parent(), TotalBox::Kind::Libao);
  game.wait(0.5);
  game.press("ok_en.png");
  game.press("ok_en.png");
  EXPECT_EQ(game.record().goldCount, 3009);
  EXPECT_FALSE(game.shows("menghui.png"));
}

TEST(MapBoxes, AQuickCloseLeavesTheSideButtonsAsTheyWereAndAClosingBoxSwallowsTouches) {
  for (const char* opener :
       {"setIcon.png", "hp_bottom.png", "gold_bottom.png", "an/qiandao_en.png", "clothShop_en.png", kGiftButton}) {
    SCOPED_TRACE(opener);
    BoxGame game;
    // Measured before any box is opened, as the width to which the button must return after the
    // quick close.
    const Rect giftButton = game.picture(kGiftButton).box;
    game.tapPicture(opener);
    game.wait(0.1);
    const Vec2 close = game.picture("closeBtn.png").box.centre();
    game.pointer().down(close);
    game.pointer().up(close);
    // The box is on its way out at this point. If it let the touch through, the gold offer would
    // open and its closeBtn would be found below.
    game.tapPicture("gold_bottom.png");
    game.wait(0.5);

    EXPECT_FALSE(game.shows("closeBtn.png"));
    EXPECT_FALSE(game.shows("menghui.png"));
    EXPECT_TRUE(game.shows("setIcon.png"));
    EXPECT_NEAR(game.picture(kGiftButton).box.width, giftButton.width, 0.01);
    const double settingsWidth = game.picture("setIcon.png").box.width;
    game.step();
    EXPECT_NE(game.picture("setIcon.png").box.width, settingsWidth) << "it wobbles on";
  }
}

TEST(MapBoxes, TheSideButtonsStandApartInEveryLanguageAndShape) {
  for (const std::string language : {"en", "zh", "ko", "ja"}) {
    for (const Size size : {Size{1136, 640}, Size{1024, 768}}) {
      SCOPED_TRACE(language + " " + std::to_string(size.height));
      BoxGame game{{.language = language, .size = size}};
      const std::array buttons{game.picture("setIcon.png").box, game.picture("an/qiandao_" + language + ".png").box,
                               game.picture("clothShop_" + language + ".png").box,
                               game.picture("an/libao_" + language + ".png").box};
      for (size_t one = 0; one < buttons.size(); ++one) {
        // Starting at one + 1 compares each pair once and no button with itself: four buttons make
        // six pairs.
        for (size_t other = one + 1; other < buttons.size(); ++other) {
          EXPECT_FALSE(buttons.at(one).overlaps(buttons.at(other))) << one << " " << other;
        }
      }
    }
  }
}

TEST(Avatar, TheCompletedDownloadShowsAtOnceAndABrokenOneShowsTheDefault) {
  BoxGame game{{.record = {.current_level = 5, .islog = 1, .uid = "user7"}}};
  const std::string broken = game.host().files.writableFolder() + "user7";
  // The file exists but holds no picture, unlike the empty path in the last row, which names no
  // file.
  game.host().files.write(broken, "<html>");
  const auto avatar = [&] { return game.picture("touxiangKuang.png").box.centre(); };
  const Vec2 onLevelFive = avatar();
  // Good and bad paths alternate, so the default has to replace an avatar already shown and an
  // avatar has to replace the default.
  for (const auto& [path, shown] : {std::pair{"res/an/gold.png"s, "an/gold.png"},
                                    {broken, "default.png"},
                                    {"res/an/gold.png"s, "an/gold.png"},
                                    {""s, "default.png"}}) {
    SCOPED_TRACE(path);
    shareBox::httpGet(game.services(), game.main().map(), "getUserPic", path);
    EXPECT_EQ(game.picture(shown).box.centre(), onLevelFive);
    EXPECT_EQ(avatar(), onLevelFive);
  }

  // The loop ended on the default picture, so gold.png can be there only if this call, made while
  // logged out, put it there.
  game.record().islog = 0;
  shareBox::httpGet(game.services(), game.main().map(), "getUserPic", "res/an/gold.png");
  EXPECT_FALSE(game.shows("an/gold.png"));
}

TEST(MapBoxes, EveryPanelHasItsPicturesAndWordsInEveryLanguage) {
  for (const std::string language : {"en", "zh", "ko", "ja"}) {
    SCOPED_TRACE(language);
    BoxGame game{{.record = {.Energy = 3}, .language = language}};
    // Lines written while the game started and settled are left out of the check at the end.
    const size_t linesBefore = game.consoleLines().size();
    for (const std::string& opener :
         {"hp_bottom"s, "gold_bottom"s, "an/qiandao_" + language, "clothShop_" + language, "an/libao_" + language}) {
      game.press(opener + ".png");
      game.press("closeBtn.png");
    }
    game.press("setIcon.png");
    game.press("helpIcon.png");
    for (const ClothingEntry& entry : kClothing) {
      if (entry.price == 0) continue;
      // The translations themselves are dropped. The calls are made for the warnings or console
      // lines that they might leave, which must be none.
      game.services().TURN_Language(entry.outfitName);
      game.services().TURN_Language(entry.effectText);
    }
    EXPECT_THAT(game.warnings(), IsEmpty());
    EXPECT_THAT(std::vector(game.consoleLines().begin() + linesBefore, game.consoleLines().end()), IsEmpty());
  }
}

TEST(Settings, SwitchesAreSavedAtOnceAndClickAsTheSoundWasBefore) {
  BoxGame game;
  game.press("setIcon.png");
  game.sounds();
  game.press("setBoxMusicEf.png");
  EXPECT_THAT(game.sounds(), ElementsAre("Buttons.mp3"));
  game.press("setBoxMuisc.png");
  EXPECT_FALSE(game.savedRecord().sound);
  EXPECT_FALSE(game.savedRecord().music);

  // After a restart the switches can be set right only from the saved record, so both must come up
  // as forbidden.
  game.restart();
  game.settleOnMap();
  game.press("setIcon.png");
  EXPECT_EQ(game.pictures("setforbidden.png").size(), 2);
  game.sounds();
  game.press("setBoxMusicEf.png");
  // The effects were still off when the switch was tapped, so turning them on makes no click.
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_TRUE(game.savedRecord().sound);
  EXPECT_EQ(game.pictures("setforbidden.png").size(), 1);
}

TEST(Settings, HelpCoversTheSwitchesAndScrollsToItsLastRow) {
  BoxGame game;
  game.press("setIcon.png");
  game.press("helpIcon.png");
  const Rect window = game.picture("helpMsgBg.png").box;
  EXPECT_TRUE(window.contains(game.picture("j115.png").box.centre()));
  // The switch lies beneath the help, and a touch at its place must not get through: the music
  // stays on.
  game.press("setBoxMuisc.png");
  EXPECT_TRUE(game.record().music);

  // Pulls the rows up by 490 in all, from 150 below the centre to 340 above it, and the wait lets
  // the scrolling settle.
  game.drag(window.centre() - Vec2{0, 150}, window.centre() + Vec2{0, 340});
  game.wait(1);
  EXPECT_TRUE(window.contains(game.picture("freeze15.png").box.centre()));

  // Closes the help and leaves the settings open, so the same press on the switch now works.
  game.press("closeBtn.png");
  game.press("setBoxMuisc.png");
  EXPECT_FALSE(game.record().music);
}

}  // namespace
}  // namespace wobble
