/*
 * Drives the playtest commands in two ways: as a separate program that reads a script from
 * standard input, and directly through runCommand on a game in this process. The first shows that
 * answers come one JSON value to a line and that progress is on disk once the program has ended;
 * the others look at refused commands and at the sampler scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/commands.h"
#include "support/process.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using nlohmann::json;

TEST(Playtest, AnswersEachLineOfAScriptAndSavesAtItsEnd) {
  const TemporaryFolder folder;
  const std::string path = folder.path();
  std::ofstream(path + "/script") << "tree\nwait 61\nstate\nsounds\nsounds\nhost saveWeiBoToken 7 secret 60\nshot " +
                                         path + "/a shot.png\nlevel 3\nstate\n";
  Process playtest(
      fmt::format("{0} --data-dir '{1}' --size 800x600 --time 1000000 <'{1}/script'", builtProgram("playtest"), path));
  ASSERT_EQ(playtest.exitStatus(), 0) << playtest.errors();

  std::vector<json> answers;
  std::istringstream output(playtest.output());
  for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
  // Nine commands give nine answers, so the indices below follow the order of the script; a line
  // that is not JSON would already have thrown in the loop.
  ASSERT_EQ(answers.size(), 9);
  EXPECT_EQ(answers[0]["nodes"][0]["picture"], "res/bj/LOGO.jpg");
  EXPECT_EQ(answers[1], json::object());
  EXPECT_EQ(answers[2]["scene"], "start");
  EXPECT_EQ(answers[2]["record"]["LastaddEnergyTime"], 1000000);
  EXPECT_EQ(answers[3]["sounds"], json::array({"res/ef/music_bground.mp3"}));
  // Asking for the sounds also empties the list, so the second request in a row finds none.
  EXPECT_EQ(answers[4]["sounds"], json::array());
  // The file name contains a space, so the command has to take the rest of the line as its path.
  // An unreadable shot becomes an empty bitmap and fails on its height.
  EXPECT_EQ(loadBitmap(path + "/a shot.png").value_or(Bitmap{}).height, 600);
  EXPECT_EQ(answers[8]["scene"], "battle");
  EXPECT_LT(answers[8]["record"]["Energy"], answers[2]["record"]["Energy"]);
  EXPECT_EQ(json::parse(contentOf(path + "/info.txt"))["keyUid"], "7");
  // The token is given to the host command but must not be echoed in an answer or an error.
  EXPECT_THAT(playtest.output() + playtest.errors(), testing::Not(testing::HasSubstr("secret")));
}

TEST(Playtest, ABadCommandChangesNothing) {
  // Without energy even the well-formed "level 1" has to be refused.
  TestGame game{{.record = {.Energy = 0}}};
  const std::string before = runCommand(game, "state");
  for (const char* line :
       {"", "dance", "\xFF", "wait", "wait -1", "wait 1.5", "wait 1 2", "tap 1", "tap nan 1", "down 1 x", "level 0",
        "level 77", "level 1", "host", "host dance", "host getNotify now", "shot /no/such/folder.png"}) {
    EXPECT_TRUE(json::parse(runCommand(game, line)).contains("error")) << line;
  }
  // A refused command must not advance the game by a single step, and the state must stay the same
  // to the letter.
  EXPECT_EQ(game.director().stepCount(), 0);
  EXPECT_EQ(runCommand(game, "state"), before);
}

TEST(Playtest, TheSamplerShowsEveryKindOfNodeInThePlayersLanguage) {
  TestGame game{{.language = "ko"}};
  EXPECT_EQ(runCommand(game, "sampler"), "{}");
  EXPECT_EQ(json::parse(runCommand(game, "state"))["scene"], "sampler");
  game.wait(2);
  const std::string tree = runCommand(game, "tree");
  for (const char* shown :
       {"gameBatterBj1_color.png", "doubleNormalEye1.png", "j111.png", "bossBloodBar.png", "level_pass.png",
        "boss3.png", "bossSoul", "mapLine/line/02.png", "beginBattle_ko.png", "\"500\"", "스테이지 클리어", "12:05"}) {
    EXPECT_THAT(tree, testing::HasSubstr(shown));
  }
}

}  // namespace
}  // namespace wobble
