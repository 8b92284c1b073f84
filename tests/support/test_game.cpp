/*
 * Gives a headless game its save file before launch, then plays it by touch and reads it back from
 * the screen. The host writes info.txt in its constructor, and as the host is the first base, the
 * game starts from that record. Lookups by picture, tag or text all pass through one filter over
 * the screen's contents; those that return a single node take the last match, or throw with a list
 * of what is there.
 */
#include "support/test_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "frame/save_format.h"

namespace wobble {
namespace {

std::string saveFileFor(const TestSetup& setup, engine::Clock::Date today) {
  PlayerRecord record = setup.record;
  // Zero means that the test set no time of its own: with secondsAway at 600, the last energy
  // point came 600 seconds before launch. A time already in the record stays, and secondsAway then
  // changes nothing.
  if (record.LastaddEnergyTime == 0) record.LastaddEnergyTime = setup.time - setup.secondsAway;
  if (setup.signedIn) {
    record.qinadao = {1, today.year, today.month, today.day};
    record.claimDay(1);
  }
  return encodeSave(record);
}

auto holdsText(std::string_view part) {
  return [part](const ShownNode& shown) { return shown.text.find(part) != std::string::npos; };
}

}  // namespace

TestHost::TestHost(const TestSetup& setup)
    : headless({setup.size, setup.language, folder.path()}, setup.resources, setup.time) {
  if (setup.firstLaunch) return;
  headless.files.write(folder.path() / "info.txt",
                       setup.saveFile ? *setup.saveFile : saveFileFor(setup, headless.clock.localDate()));
}

PlayerRecord TestGame::savedRecord() const {
  return decodeSave(saveFile(), 0).record;
}

bool TestGame::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before each step and once more after the last, so one that already
  // holds costs no step.
  for (int64_t left = std::lround(seconds * engine::kStepsPerSecond); !condition(); --left) {
    if (left == 0) return false;
    step();
  }
  return true;
}

void TestGame::drag(engine::Vec2 from, engine::Vec2 to) {
  constexpr int kMoves = 10;
  pointer().down(from);
  for (int move = 1; move <= kMoves; ++move) {
    step();
    pointer().move(from + (to - from) * (1.0 * move / kMoves));
  }
  step(kMoves);
  pointer().up(to);
}

std::vector<ShownNode> TestGame::pictures(std::string_view name) {
  const std::string ending = fmt::format("/{}", name);
  // The slash makes the whole file name count: "closeBtn.png" finds "ui/closeBtn.png" but not
  // "ui/bigcloseBtn.png".
  return inSight([&](const ShownNode& shown) { return shown.picture == name || shown.picture.ends_with(ending); });
}

ShownNode TestGame::picture(std::string_view name) {
  return frontmost(pictures(name), name);
}

ShownNode TestGame::button(int tag) {
  return frontmost(inSight([tag](const ShownNode& shown) { return shown.enabled && shown.node->tag() == tag; }),
                   fmt::format("button {}", tag));
}

std::vector<std::string> TestGame::texts() {
  std::vector<std::string> texts;
  for (const ShownNode& label : inSight([](const ShownNode& shown) { return !shown.text.empty(); }))
    texts.push_back(label.text);
  return texts;
}

bool TestGame::showsText(std::string_view part) {
  return !inSight(holdsText(part)).empty();
}

std::vector<std::string> TestGame::sounds() {
  // Taking the list leaves an empty one behind, so the next call reports only newer sounds.
  std::vector<std::string> names = std::exchange(audio().started, {});
  for (std::string& name : names) name = std::filesystem::path(name).filename();
  return names;
}

std::vector<ShownNode> TestGame::inSight(const std::function<bool(const ShownNode&)>& matches) {
  std::vector<ShownNode> found = screenContents(director());
  std::erase_if(
      found, [&](const ShownNode& shown) { return !matches(shown) || !shown.box.overlaps(director().visibleArea()); });
  return found;
}

ShownNode TestGame::frontmost(const std::vector<ShownNode>& found, std::string_view wanted) {
  // Relies on the contents being listed from back to front.
  if (!found.empty()) return found.back();
  std::set<std::string> others;
  for (const ShownNode& shown : inSight([](const ShownNode&) { return true; }))
    others.insert(shown.picture + shown.text);
  throw std::runtime_error(fmt::format("{} is not on the screen, which shows: {}", wanted, fmt::join(others, " ")));
}

}  // namespace wobble
