/*
 * Checks that the sensible player gets from the map into a battle past what stands in its way. A
 * Hand acts on the game, and Sight tells what can be seen and tapped. The tests block the way with
 * a side button over an icon, with a box that can be closed, and with one that cannot, which must
 * end in an exception.
 */
#include "monkey/sensible_player.h"

#include <gmock/gmock.h>

#include "boxes/box.h"
#include "engine/scroll_view.h"
#include "map/lev_all_layer.h"
#include "monkey/sight.h"
#include "support/test_game.h"

namespace wobble::monkey {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// No gift pack, calendar or offer opens by itself.
const TestSetup kCalmMap{.record = {.current_level = 4, .firstLogin = true, .isBuyLibao = true}, .signedIn = true};

// Its close button does nothing.
class StuckBox : public Box {
 public:
  explicit StuckBox(Services& services) : Box(services) {
    // The button is there to be found, so the player can tap it without any effect.
    addCloseButton({}, [] {});
  }
};

// A tap on the middle of the icon, rounded to whole units, reaches the gift-pack button instead.
TEST(SensiblePlayer, DragsAnIconOutFromUnderASideButtonBeforeItTapsIt) {
  TestGame game(kCalmMap);
  game.openMap();
  game.wait(2);
  const Rect giftPack = game.picture("libao_en.png").box;
  auto& view = *game.main().map()->childByTag<ScrollView>(222);
  // Puts the icon's centre 0.02 units left of the button's edge: the exact centre is still free,
  // while the rounded one can fall on the button.
  view.setOffset(view.offset() + giftPack.x - 0.02 - game.picture("level_cur.png").box.centre().x);
  game.step();
  ASSERT_TRUE(game.picture("level_cur.png").box.overlaps(giftPack));
  ASSERT_TRUE(Sight(game).find("level_cur")) << "the icon no longer looks free";

  Hand hand(game);
  startBattle(hand);
  EXPECT_EQ(game.battle()->level(), 4);
}

TEST(SensiblePlayer, ClosesWhatAStrayTapOpenedOnTheMap) {
  for (const char* button : {"setIcon", "clothShop", "qiandao", "libao"}) {
    SCOPED_TRACE(button);
    TestGame game(kCalmMap);
    game.openMap();
    game.wait(2);
    Hand hand(game);
    hand.tap(Sight(game).find(button).value());
    game.wait(1);
    ASSERT_NE(Sight(game).box, nullptr);

    startBattle(hand);
    EXPECT_EQ(game.battle()->level(), 4);
  }
}

TEST(SensiblePlayer, ABoxThatWillNotCloseIsALockOut) {
  TestGame game(kCalmMap);
  game.openMap();
  Box::openOver(*game.main().map(), std::make_unique<StuckBox>(game.services()));
  Hand hand(game);
  EXPECT_THAT([&] { startBattle(hand); }, ThrowsMessage<std::runtime_error>(HasSubstr("locked out")));
  // The same box is still open after the failed attempt, so the way back is blocked too.
  EXPECT_THAT([&] { returnToMap(hand); }, ThrowsMessage<std::runtime_error>(HasSubstr("locked out")));
}

}  // namespace
}  // namespace wobble::monkey
