/*
 * Checks the wardrobe: buying, wearing, taking off, previewing and scrolling the strip. An
 * outfit's stand is found by its model picture and its button by a fixed offset from there, and
 * one button buys the outfit first and puts it on with the next tap. What is worn is then followed
 * through a restart and into a battle.
 */
#include "battle/game_battle_scene.h"
#include "boxes/box_play.h"

namespace wobble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Vec2 standOf(TestGame& game, Outfit outfit) {
  return game.picture("clothShopModel" + std::to_string(static_cast<int>(outfit)) + ".png").box.centre();
}

void tapButtonOf(TestGame& game, Outfit outfit) {
  // Drops earlier sounds, so the caller can compare the exact list that this one tap makes.
  game.sounds();
  // The button sits 137 below the centre of the model, with y counted upward.
  game.tap(standOf(game, outfit) - Vec2{0, 137});
}

TEST(Wardrobe, AnOutfitIsBoughtThenWornThenTakenOff) {
  // Exactly the price of the DJ outfit, so the purchase leaves 0. A later test starts with 879 and
  // cannot pay.
  BoxGame game{{.record = {.goldCount = 880}}};
  game.press("clothShop_en.png");
  EXPECT_FALSE(game.showsText("Take off"));

  tapButtonOf(game, Outfit::Dj);
  EXPECT_THAT(game.sounds(), ElementsAre("buyGoldGems.mp3"));
  EXPECT_EQ(game.savedRecord().goldCount, 0);
  EXPECT_TRUE(game.savedRecord().owns(Outfit::Dj));
  EXPECT_TRUE(game.record().wears(Outfit::None));
  EXPECT_TRUE(game.showsText("Wear"));

  tapButtonOf(game, Outfit::Dj);
  EXPECT_THAT(game.sounds(), ElementsAre("Theskin.mp3"));
  EXPECT_FALSE(game.showsText("Wear"));

  game.restart();
  game.settleOnMap();
  game.press("clothShop_en.png");
  EXPECT_TRUE(game.showsText("Star DJ"));
  tapButtonOf(game, Outfit::None);
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_TRUE(game.savedRecord().wears(Outfit::None));
  EXPECT_TRUE(game.showsText("Wear"));
  EXPECT_FALSE(game.showsText("Star DJ"));
}

TEST(Wardrobe, TheOutfitPutOnAtTheStripsEndHelpsOnlyThePlayerInTheNextBattle) {
  BoxGame game{{.record = {.goldCount = 880}}};
  game.press("clothShop_en.png");
  for (int swipe = 0; swipe < 4; ++swipe) game.drag({850, 350}, {250, 350});
  game.wait(1);
  EXPECT_TRUE(game.showsText("Coming soon"));
  tapButtonOf(game, Outfit::Magician);
  // The first tap bought the outfit and this one puts it on.
  tapButtonOf(game, Outfit::Magician);
  game.press("closeBtn.png");

  game.enterLevel(3);
  for (const Jelly* jelly : game.battle()->all_JellyArray) {
    // The catalogue's figure for the same type and level is taken off, which leaves what the
    // outfit adds: 10 for blue jellies and 0 for the others.
    const double bonus = jelly->stats.maxStorage - statsOf(jelly->jellyType, jelly->level).maxStorage;
    EXPECT_EQ(bonus, jelly->isBlue() ? 10 : 0);
  }
}

TEST(Wardrobe, OneCoinShortOpensTheGoldBoxAndBuysNothing) {
  BoxGame game{{.record = {.goldCount = 879}}};
  game.press("clothShop_en.png");
  tapButtonOf(game, Outfit::Dj);
  game.wait(0.6);
  game.press("ok_en.png");
  EXPECT_FALSE(game.record().owns(Outfit::Dj));
  EXPECT_FALSE(game.shows("setIcon.png")) << "the wardrobe still covers the map";

  tapButtonOf(game, Outfit::Dj);
  // The gold box brought 879 to 2869, and the outfit took 880 of that, leaving 1989.
  EXPECT_EQ(game.record().goldCount, 879 + 1990 - 880);
}

TEST(Wardrobe, ATapPreviewsWhileASidewaysDragOnlyScrolls) {
  BoxGame game{{.record = {.goldCount = 5000}}};
  game.press("clothShop_en.png");
  const Vec2 stand = standOf(game, Outfit::IceQueen);
  game.drag(stand, stand - Vec2{30, 0});
  EXPECT_FALSE(game.showsText("Ice Queen"));
  // Begins on the button, which has moved 30 to the left with the stand. Neither a purchase nor a
  // preview may follow, and the strip ends 60 from where it began.
  game.drag(stand - Vec2{30, 137}, stand - Vec2{60, 137});
  EXPECT_NEAR(standOf(game, Outfit::IceQueen).x, stand.x - 60, 1);
  EXPECT_EQ(game.record().goldCount, 5000);

  const Vec2 moved = standOf(game, Outfit::IceQueen);
  game.drag(moved, moved + Vec2{0, 60});
  EXPECT_TRUE(game.showsText("Ice Queen")) << "up and down is no drag";
  game.tap(standOf(game, Outfit::Dj));
  EXPECT_TRUE(game.showsText("Star DJ"));

  game.tap(standOf(game, Outfit::IceQueen));
  EXPECT_TRUE(game.showsText("Ice Queen"));
  EXPECT_TRUE(game.shows("clothShopTableFrame.png"));
  EXPECT_FALSE(game.shows("clothShopTable_bright.png")) << "only what is owned lights up";
}

}  // namespace
}  // namespace wobble
