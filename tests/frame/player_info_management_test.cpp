/*
 * Tests how the player's record survives starts, saves and trouble with the file on disk. A game
 * is started from a given record or raw file content, played or restarted, and then the record and
 * the file are examined. Damaged content is mended and its original kept beside the save in a copy
 * ending in .bad, without the access token. The last tests put directories in the way of files to
 * provoke failures, and two of them use PlayerInfoManagement without a whole game.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "frame/random.h"
#include "frame/save_format.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

std::optional<std::string> keptCopy(TestGame& game) {
  return game.host().files.read(game.savePath() + ".bad");
}

// A level counts as won when a later one is unlocked, so with 5 unlocked level 4 keeps its stars
// and level 5 does not. Nothing comes after 76, so there the stars themselves decide. Dropping
// progress this way does not count as damage.
TEST(PlayerInfo, OnlyLevelsThatWereWonKeepTheirStars) {
  struct Case {
    int currentLevel, level;
    LevelProgress stored;
    bool isKept;
  };
  for (const Case& c : {Case{5, 4, {2, true}, true},
                        {5, 5, {2, true}, false},
                        {5, 76, {3, true}, false},
                        {76, 76, {1, true}, true},
                        {76, 76, {0, true}, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.currentLevel << " unlocked");
    TestSetup setup{.record = {.current_level = c.currentLevel}};
    setup.record.level(c.level) = c.stored;
    TestGame game(setup);
    EXPECT_EQ(game.savedRecord().level(c.level), c.isKept ? c.stored : LevelProgress{});
    EXPECT_EQ(game.services().playerInfo.lastLevel, c.currentLevel);
    EXPECT_FALSE(keptCopy(game));
  }
}

TEST(PlayerInfo, ALentCharmIsTakenBackOnceAndNeverLeavesADebt) {
  for (const auto& [stock, left] : {std::pair{3, 2}, {0, 0}}) {
    TestGame game{{.record = {.meihuoCount = stock, .meihuoTestCount = 1}}};
    EXPECT_EQ(game.record().meihuoCount, left);
    // The loan is written off in the saved record as well; otherwise the second start would take 2
    // down to 1.
    game.restart();
    EXPECT_EQ(game.record().meihuoCount, left);
  }
}

TEST(PlayerInfo, ADamagedFileIsKeptWithoutItsTokenAndTheGameGoesOn) {
  struct Case {
    std::string file;
    std::optional<std::string> kept;
    Amount gold;
  };
  // A blank file and a number written as text are no damage, so no copy is made. Content that
  // cannot be parsed falls back to 10 gold, while a readable file with some bad fields keeps its
  // 90.
  const std::vector<Case> cases{
      {"\n", std::nullopt, 10},
      {R"({"goldCount":"90"})", std::nullopt, 90},
      {R"({"goldCount":90,"keyAccessToken":"sec)", R"({"goldCount":90,"keyAccessToken":"")", 10},
      {R"({"goldCount":90,"keyAccessToken":"secret","current_level":[],"usingClothingNo":-4,"qinadao":{"count":99}})",
       R"({"goldCount":90,"keyAccessToken":"","current_level":[],"usingClothingNo":-4,"qinadao":{"count":99}})", 90},
      {std::string("\xff\0\x01{", 4), std::string("\xff\0\x01{", 4), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestGame game{{.saveFile = c.file}};
    EXPECT_EQ(game.savedRecord().goldCount, c.gold);
    EXPECT_THAT(game.saveFile(), Not(HasSubstr("sec")));
    // The second start reads the mended save and must leave the copy from the first as it was.
    game.restart();
    EXPECT_EQ(keptCopy(game), c.kept);
    game.enterLevel(1);
    game.wait(2);
    EXPECT_EQ(game.scene(), SceneKind::Battle);
  }
}

TEST(PlayerInfo, AFileCutShortGarbledOrOfRandomBytesStartsAGameThatPlays) {
  const std::string good = encodeSave({.current_level = 30, .goldCount = 400, .qinadao = {4, 24, 2, 28}});
  Random random(7);
  // Rounds take turns at cutting the file, replacing about one byte in 40, and filling it with
  // random bytes. The fixed seed makes a failure repeatable.
  for (int round = 0; round < 12; ++round) {
    std::string file = good;
    if (round % 3 == 0) {
      file.resize(random.pick(std::ssize(good)));
    } else if (round % 3 == 1) {
      for (char& byte : file) byte = random.pick(40) == 1 ? static_cast<char>(random.pick(256)) : byte;
    } else {
      file.assign(random.pick(3000), '\0');
      for (char& byte : file) byte = static_cast<char>(random.pick(256));
    }
    SCOPED_TRACE(file.substr(0, 200));
    TestGame game{{.saveFile = file}};
    EXPECT_FALSE(decodeSave(game.saveFile(), 0).isDamaged);
    // Entering a level costs energy, and a garbled save may hold too little.
    game.record().Energy = std::max<Amount>(game.record().Energy, 100);
    game.enterLevel(game.record().current_level);
    game.wait(3);
    EXPECT_EQ(game.scene(), SceneKind::Battle);
  }
}

// A full meter saves on every slow cycle; a link to the file shows whether it was replaced.
TEST(PlayerInfo, AFileThatStillHoldsWhatWasWrittenIsLeftAlone) {
  TestGame game;
  // The first cycle brings the file up to date, so that later saves have nothing new to write.
  game.step(kStepsPerSlowCycle);
  const std::string link = game.savePath() + ".link";
  fs::create_hard_link(game.savePath(), link);
  game.step(5 * kStepsPerSlowCycle);
  EXPECT_TRUE(fs::equivalent(link, game.savePath()));
  game.close();
  EXPECT_TRUE(fs::equivalent(link, game.savePath()));
}

// Nothing in the record changes, so each save would write what the file already held.
TEST(PlayerInfo, AFileThatGoesAwayOrChangesDuringPlayIsWrittenAgain) {
  struct Case {
    const char* what;
    int energy;  // A full meter is saved on every slow cycle; otherwise closing the window saves.
    std::function<void(const fs::path& file)> upset;
  };
  const auto removeIt = [](const fs::path& file) { fs::remove(file); };
  const auto replaceIt = [](const fs::path& file) { std::ofstream(file) << encodeSave({.goldCount = 3}); };
  for (const Case& c : {Case{"deleted at full energy", 25, removeIt},
                        {"deleted below full energy", 20, removeIt},
                        {"replaced at full energy", 25, replaceIt}}) {
    SCOPED_TRACE(c.what);
    TestGame game{{.record = {.Energy = c.energy, .current_level = 9, .goldCount = 700}}};
    game.step(10 * kStepsPerSlowCycle);
    const std::string written = game.saveFile();
    ASSERT_EQ(decodeSave(written, 0).record.goldCount, 700);

    c.upset(game.savePath());
    game.step(kStepsPerSlowCycle);
    if (c.energy < kBaseEnergyCap) {
      EXPECT_FALSE(fs::exists(game.savePath())) << "below the cap a slow cycle does not save";
      game.close();
    }
    EXPECT_TRUE(game.saveFile() == written) << "the file does not hold the record";
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
  }
}

TEST(PlayerInfo, AFailingDiskIsReportedOnceAndTriedAgain) {
  TestGame game;
  const size_t earlierWarnings = game.warnings().size();
  fs::remove(game.savePath());
  // A directory with something in it cannot be replaced by a file, so saving fails until it is
  // removed.
  fs::create_directories(game.savePath() + "/in the way");
  game.record().goldCount = 500;
  game.services().saveInfoSep();
  game.services().saveInfoSep();
  ASSERT_EQ(game.warnings().size(), earlierWarnings + 1);
  EXPECT_THAT(game.warnings().back(), HasSubstr("info.txt"));

  fs::remove_all(game.savePath());
  // The record has not changed since the failed saves, so these must not be remembered as written.
  game.services().saveInfoSep();
  EXPECT_EQ(game.savedRecord().goldCount, 500);
}

TEST(PlayerInfo, ADamagedFileStaysUntilItsCopyIsMade) {
  TestHost host({.saveFile = "{garbled"});
  const fs::path copy = host.folder.path() / "info.txt.bad";
  fs::create_directories(copy / "in the way");
  PlayerInfoManagement playerInfo(host.headless.platform);
  playerInfo.loadInfoFirst();
  // Until the copy exists, the damaged file is the one place that holds the player's data, so
  // loading must not overwrite it.
  EXPECT_EQ(host.headless.files.read(host.folder.path() / "info.txt"), "{garbled");

  fs::remove_all(copy);
  playerInfo.saveInfoSep();
  EXPECT_EQ(host.headless.files.read(copy), "{garbled");
  EXPECT_THAT(*host.headless.files.read(host.folder.path() / "info.txt"), HasSubstr("goldCount"));
}

TEST(PlayerInfo, AFileThatWouldNotOpenIsNotOverwritten) {
  TestHost host({.firstLaunch = true});
  const fs::path file = host.folder.path() / "info.txt";
  fs::create_directory(file);
  PlayerInfoManagement playerInfo(host.headless.platform);
  playerInfo.loadInfoFirst();

  fs::remove(file);
  const std::string progress = encodeSave({.current_level = 60});
  host.headless.files.write(file, progress);
  // The file can be read by now, but its content was never loaded; saving would replace level 60
  // with a fresh record.
  playerInfo.saveInfoSep();
  EXPECT_EQ(host.headless.files.read(file), progress);
  EXPECT_THAT(host.headless.console.warnings, ElementsAre(HasSubstr("info.txt")));
}

}  // namespace
}  // namespace wobble
