/*
 * Derives a round from one seed: the date, the window, the language and mostly an advanced record,
 * then the monkey's play. The same `Random` serves them all in turn, so the order of the draws
 * decides what a seed means. Alongside, the script gets the shell commands that set up the same
 * save and start the playtest program, and then each command of the hand.
 */
#include "monkey/round.h"

#include <fmt/core.h>

#include "frame/save_format.h"
#include "monkey/monkey.h"

namespace wobble::monkey {
namespace {

constexpr int64_t kEarliestTime = 1'700'000'000;
constexpr std::array<engine::Size, 6> kWindows{
    {{1136, 640}, {960, 640}, {1024, 768}, {1280, 800}, {1260, 540}, {480, 800}}};
constexpr std::array kLanguages{"en", "zh", "ko", "ja"};

// As often as not among the lessons, and often at the very end.
int anyLevel(Random& dice) {
  constexpr int kLastLesson = 17;
  return anyOf(dice, std::array{dice.pick(kLastLesson), dice.pick(kLastLesson), dice.pick(levelsCount), levelsCount});
}

PlayerRecord advancedRecord(Random& dice, int64_t now) {
  // Zero, a few or up to plenty, each a third of the time; with 60 that is 0, 1 to 5, or 1 to 60.
  const auto noneToPlenty = [&](int plenty) { return anyOf(dice, std::array{0, dice.pick(5), dice.pick(plenty)}); };
  PlayerRecord record{.Energy = noneToPlenty(60),
                      .LastaddEnergyTime = now - noneToPlenty(600),
                      .current_level = anyLevel(dice),
                      .goldCount = noneToPlenty(20'000)};
  for (int level = 1; level < record.current_level; ++level)
    record.level(level) = {dice.pick(kMaxStars), dice.pick(2) == 1};
  for (const PropKind prop : kPropKinds) record.stock(prop) = noneToPlenty(30);
  for (int outfits = noneToPlenty(clothingTypeCount); outfits > 0; --outfits) {
    // The outfit worn is the last one drawn, and it is added at once, so the player owns it. The
    // same one may be drawn twice.
    record.usingClothingNo = static_cast<Outfit>(dice.pick(clothingTypeCount - 1));
    record.addOutfit(record.usingClothingNo);
  }
  return record;
}

}  // namespace

void playRound(int64_t seed, const std::filesystem::path& dataFolder, std::ostream& script, std::ostream& diary) {
  Random dice(seed);
  const int64_t time = kEarliestTime + dice.pick(100'000'000);
  const Options options{anyOf(dice, kWindows), anyOf(dice, kLanguages), dataFolder};
  HeadlessHost host(options, findResources(), time);

  script << "data=$(mktemp -d)\n";
  if (const bool isNewPlayer = dice.pick(5) == 1; !isNewPlayer) {
    // One text goes both to the game's folder and into the script, so that a repeat starts from
    // the same record.
    const std::string save = encodeSave(advancedRecord(dice, time));
    host.files.write(dataFolder / "info.txt", save);
    script << "cat >\"$data/info.txt\" <<'END'\n" << save << "\nEND\n";
  }
  script << fmt::format("'{}' --data-dir \"$data\" --size {}x{} --language {} --time {} <<'END'",
                        (findResources().parent_path() / "playtest").string(), options.size.width, options.size.height,
                        options.language, time)
         << std::endl;

  HeadlessGame game(host);
  // `std::endl` flushes each line, so the commands up to a crash are in the file when the process
  // dies.
  Hand hand(game, [&](const std::string& command) { script << command << std::endl; });
  Monkey(hand, dice, diary).play(kStepsPerRound);
}

}  // namespace wobble::monkey
