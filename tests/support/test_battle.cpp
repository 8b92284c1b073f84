/*
 * Turns a battle described in a test into resource files and plays it. The field becomes a layout,
 * the rules replace those of one level in a copy of the catalogue, and other resources are linked.
 * MadeUpLevel writes these files first, then TestGame starts on their folder and the level is
 * entered. The helpers tap jellies and buttons as a player does, or wait for balls and the battle
 * clock and throw if the wait is in vain.
 */
#include "support/test_battle.h"

#include <fstream>

#include "frame/json_file.h"

namespace wobble {
namespace {

namespace fs = std::filesystem;

Json layoutOf(const std::vector<Piece>& field) {
  Json layout = Json::array();
  for (const Piece& piece : field) {
    layout.push_back({{"code", piece.code},
                      {"pos", {{"x", piece.at.x}, {"y", piece.at.y}}},
                      {"startvalue", piece.force},
                      {"maxlv", piece.maxlv},
                      {"belongTo", std::to_string(piece.belongTo)},
                      {"star", piece.star},
                      {"prop", std::to_string(piece.prop)},
                      {"evolution", piece.evolution}});
  }
  return layout;
}

Json catalogueWith(const BattleSetup& setup) {
  Json catalogue = Json::parse(std::ifstream(findResources() / "leveldata/levelMapData.txt"));
  const LevelRecord& rules = setup.rules;
  // Levels count from 1 and the array from 0, so level 3 is entry 2. The update replaces these
  // keys and leaves the level's others as they were read.
  catalogue[setup.level - 1].update({{"task_type", rules.task_type},
                                     {"para1", rules.para1},
                                     {"para2", rules.para2},
                                     {"passTime", rules.passTime},
                                     {"tili", rules.reward.tili},
                                     {"jinbi", rules.reward.jinbi}});
  return catalogue;
}

}  // namespace

MadeUpLevel::MadeUpLevel(const BattleSetup& setup) {
  const fs::path& folder = resources.path();
  // A real folder rather than a link, because files are written into it below and must not land in
  // the shared resources.
  fs::create_directory(folder / "leveldata");
  for (const char* shared : {"res", "mapLine", "leveldata/levelMapIconPos.txt"}) {
    fs::create_symlink(findResources() / shared, folder / shared);
  }
  std::ofstream(folder / "leveldata/levelMapData.txt") << catalogueWith(setup);
  // A text given by the test goes in as it stands, valid JSON or not, and the field is then
  // ignored.
  std::ofstream(folder / layoutFileName(setup.level))
      << (setup.layoutText.empty() ? layoutOf(setup.field).dump() : setup.layoutText);
}

TestBattle::TestBattle(const BattleSetup& setup)
    : MadeUpLevel(setup),
      TestGame({.record = setup.record,
                .signedIn = true,
                .size = setup.size,
                .time = setup.time,
                .resources = resources.path()}) {
  enterLevel(setup.level);
}

void TestBattle::press(int index, int buttonTag) {
  tapJelly(index);
  tapButton(buttonTag + index);
}

void TestBattle::send(int from, int to) {
  tapJelly(from);
  tapJelly(to);
}

// Skips the flight: the ball is handed to the rules as if it had just arrived.
void TestBattle::land(int from, int to, double force) {
  rules().recieveJellyBall(jelly(to), JellyBall(director(), jelly(from), to, force));
}

void TestBattle::awaitBalls() {
  if (!waitUntil([this] { return rules().all_BallArray.empty(); }, 60))
    throw std::runtime_error("a ball never arrives");
}

void TestBattle::awaitCycles(int cycles) {
  const int until = state().all_duration + cycles;
  // Allows one more than the cycles asked for before it gives up.
  if (!waitUntil([&] { return state().all_duration == until; }, cycles + 1)) {
    throw std::runtime_error("the battle clock stands still");
  }
}

// The last two entries give just a code and a place, and the rest stays at Piece's defaults.
std::vector<Piece> busyField() {
  return {{"j114", {130, 150}, 40},
          {"j133", {300, 310}, 120},
          {"j211", {960, 330}, 40, 1, 2},
          {"j124", {130, 330}, 50},
          {"j141", {300, 140}, 9},
          {"j113", {140, 490}, 30},
          {"j611", {470, 480}, 4, 4, 2, 1, 1},
          {"j622", {560, 320}, 8, 3, 3, 0, 1},
          {"j641", {480, 150}, 3, 3, 4, 0, 1, 3},
          {"j233", {790, 470}, 90, 3, 2},
          {"j212", {1030, 150}, 20, 5, 2, 0, 1},
          {"j313", {630, 490}, 30, 4, 3},
          {"j432", {740, 300}, 60, 3, 4},
          {"j412", {660, 140}, 18, 5, 4},
          {"j541", {850, 150}, 9, 4, 5, 0, 0, 2},
          {"z11", {400, 400}},
          {"t2", {420, 250}}};
}

}  // namespace wobble
