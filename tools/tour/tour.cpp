#include "tour/tour.h"

#include <fmt/core.h>

#include "battle/tags.h"
#include "battle_screen/game_battle_layer.h"
#include "bots/match.h"
#include "bots/naive_bot.h"
#include "bots/skilled_bot.h"

namespace wobble {
namespace {

// Where the tour stops in a land, and what the player wears there.
struct Land {
  const char* name;
  int level;
  Outfit outfit;
};
constexpr std::array kLands{Land{"meadow", 18, Outfit::None}, Land{"shore", 37, Outfit::PirateCaptain},
                            Land{"forest", 57, Outfit::Sorcerer}, Land{"snow", 73, Outfit::IceQueen}};

constexpr std::array kLessonLevels{1, 2, 5, 6, 9, 11, 12, 15, 17};

constexpr int kPlainLevel = 24;  // No lesson, no boss, and every button.

// Goes by touches wherever a player would, but writes the progress that it needs into the record.
class Tour {
 public:
  Tour(TestGame& game, const Sightseer& look) : game_(game), look_(look) {}

  void run() {
    opening();
    counterBoxes();
    sideBoxes();
    for (const int level : kLessonLevels) lesson(level);
    for (const Land& land : kLands) visit(land);
    battleBoxes();
    endings();
  }

 private:
  void opening() {
    see("logo", "LOGO.jpg", 0.5);
    see("start", "loginBtn.png", 2);
    game_.tapPicture("loginBtn.png");
    see("loading", "loading.jpg");
    see("calendar", "calendarRods.png", 3);
    press(worded("signCangotit"));
    game_.drag({568, 180}, {568, 630});
    see("calendar-end", "calendarRods.png");
    close();
    see("map-new", "level_cur.png");
  }

  void sideBoxes() {
    press(worded("clothShop"));
    see("wardrobe", "wardrobeCurtains.png");
    game_.record().goldCount = 0;
    press("clothShopModel2.png", {0, -137});  // Its price, which is too dear.
    see("wardrobe-gold", worded("addGoldBG"));
    close();
    game_.record().goldCount = 2000;
    for (int tap = 0; tap < 2; ++tap) press("clothShopModel2.png", {0, -137});  // Its button buys, and then puts on.
    see("wardrobe-worn", "clothShopTableFrame.png");
    for (int swipe = 0; swipe < 4; ++swipe) game_.drag({880, 340}, {260, 340});
    press("clothShopModel11.png");
    see("wardrobe-end", "clothShopTableScreen.png");
    close();
    game_.record().usingClothingNo = Outfit::None;

    press(worded("libao"));
    see("gift-pack", "libao_bg.png");
    press(worded("ok"));

    press("setIcon.png");
    press("setBoxMuisc.png");
    see("settings", "setforbidden.png");
    press("helpIcon.png");
    see("help", "j115.png");
    game_.drag({568, 200}, {568, 520});
    see("help-props", "prop_gold.png");
    game_.drag({568, 200}, {568, 520});
    see("help-end", "freeze15.png");
    close();
    close();
  }

  void counterBoxes() {
    press("hp_bottom.png");
    see("energy-full", worded("addEnergy_0"));
    close();
    game_.record().Energy = 3;
    press("hp_bottom.png");
    see("energy", worded("addEnergy"));
    close();
    press("gold_bottom.png");
    see("gold", worded("addGoldBG"));
    close();
  }

  // Every step of the lesson, each as soon as its prompt has settled. A lesson is over once its step stays the same for
  // longer than any step lasts, or jumps to its closed mark.
  void lesson(int level) {
    constexpr double kLongestStep = 40;  // On the battle clock.
    constexpr int kClosed = 100;
    enter(level);
    const auto& layer = dynamic_cast<GameBattleLayer&>(game_.battle()->layer());
    const BattleState& state = game_.main().battleState();
    bots::NaiveBot pupil(1);
    for (int step = layer.step(); step < kClosed && state.isRunning();) {
      see(fmt::format("lesson-{}-{}", level, step), "pauseBtn.png", 1.5);
      const double since = state.all_duration;
      bots::playBattle(game_, pupil, [&] { return layer.step() != step || state.all_duration > since + kLongestStep; });
      if (layer.step() == step) break;
      step = layer.step();
    }
  }

  void visit(const Land& land) {
    constexpr int kWarmUp = 14;  // On the battle clock.
    game_.record().usingClothingNo = land.outfit;
    reach(land.level);
    see(fmt::format("map-{}", land.name), "curQuan.png");
    press("curQuan.png");  // The ring round the level's icon.
    see(fmt::format("preview-{}", land.name), "preViewBG.png");
    press("greenBtnBgBig.png");
    game_.wait(1);
    game_.tapButton(tag::propButton(PropKind::GrowthSubstance));
    bots::SkilledBot player(1);
    bots::playBattle(game_, player, [this] {
      return game_.main().battleState().all_duration >= kWarmUp && game_.battle()->all_BallArray.size() > 2;
    });
    see(fmt::format("battle-{}", land.name), "pauseBtn.png", 0.2);
  }

  void battleBoxes() {
    game_.record().usingClothingNo = Outfit::None;
    reach(kPlainLevel);
    game_.record().Energy = 0;
    press("curQuan.png");
    press("greenBtnBgBig.png");
    see("preview-energy", worded("addEnergy"));
    close();
    enter(kPlainLevel);
    game_.tap(game_.battle()->layer().toScreen().apply(firstOf(Side::Blue).place));
    game_.wait(1);
    press("helpIcon.png");
    see("attributes", worded("guidetip_1"));
    for (const PropKind prop : kPropKinds) {
      game_.record().stock(prop) = 0;
      game_.tapButton(tag::propButton(prop));
      see("prop-" + propName(prop), worded(propName(prop)));
      close();
    }
    press("pauseBtn.png");
    see("pause", "pause.png");
    for (const char* button : {"mainBtn", "replay"}) {
      press(worded(button));
      see(fmt::format("confirm-{}", button), "greenBG.png");
      close();
    }
  }

  void endings() {
    enter(kPlainLevel);
    conquer(Side::Blue);
    if (!game_.waitUntil([this] { return game_.shows("youWin.png"); })) throw std::runtime_error("no victory came");
    see("victory-arriving", "youWin.png", 0.8);
    see("victory", "youWin.png", 3);
    enter(kPlainLevel);
    conquer(Side::Red);
    see("defeat", worded("defeateBoxBg"), 4);
    enter(levelsCount);
    conquer(Side::Blue);
    see("all-passed", "passall.png", 5);
    press(worded("passallBTN"));
    see("map-end", worded("comingSoon"));
  }

  // Launches anew, onto the map of a player who has come as far as that level.
  void reach(int level) {
    PlayerRecord& record = game_.record();
    record.current_level = level;
    record.Energy = 20;
    record.levels = {};
    for (int passed = 1; passed < level; ++passed) record.level(passed) = {kMaxStars - passed % 3, passed % 4 != 0};
    for (const PropKind prop : kPropKinds) record.stock(prop) = 2;
    game_.services().saveInfoSep();
    game_.restart();
    game_.openMap();
  }

  void enter(int level) {
    reach(level);
    game_.enterLevel(level);
  }

  // Lets an overwhelming ball of that side land on every other jelly.
  void conquer(Side winner) {
    constexpr double kForce = 5000, kLeft = 10;
    game_.wait(3);
    while (!game_.battle()->all_BallArray.empty()) game_.battle()->removeBall(*game_.battle()->all_BallArray.back());
    const Jelly& sender = firstOf(winner);
    for (Jelly* jelly : game_.battle()->all_JellyArray) {
      if (jelly->jellyColor == winner) continue;
      game_.battle()->recieveJellyBall(*jelly, JellyBall(game_.director(), sender, jelly->jellyIndex, kForce));
      jelly->value = std::min(jelly->value, kLeft);
      jelly->redrawFill();
    }
  }

  const Jelly& firstOf(Side side) {
    const auto& jellies = game_.battle()->all_JellyArray;
    return *jellies.at(std::ranges::find(jellies, side, &Jelly::jellyColor) - jellies.begin());
  }

  std::string worded(const std::string& name) { return game_.services().translation.picture(name); }

  void press(const std::string& picture, Vec2 offset = {}) {
    game_.tap(game_.picture(picture).box.centre() + offset);
    game_.wait(1.2);
  }

  void close() { press("closeBtn.png"); }

  // The landmark is a picture that proves the sight to be the one that it is called.
  void see(const std::string& sight, const std::string& landmark, double afterSeconds = 1) {
    game_.wait(afterSeconds);
    game_.picture(landmark);
    look_(sight);
  }

  TestGame& game_;
  const Sightseer& look_;
};

}  // namespace

void takeTour(TestGame& game, const Sightseer& look) {
  Tour(game, look).run();
}

}  // namespace wobble
