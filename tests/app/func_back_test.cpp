/*
 * Checks what the host can call in the game: logging in, fetching the player's picture, and the
 * entry points found by name. The Login tests run the whole game on a headless host with strict
 * mocks, so a call without an expectation fails. Expectations therefore have to stand before the
 * launch or step that triggers them, and launching twice plays a restart on the same save file.
 */
#include <gmock/gmock.h>

#include "frame/save_format.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using testing::_;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::Return;

struct MockSecrets : engine::SecretStore {
  MOCK_METHOD(std::string, read, (), (override));
  MOCK_METHOD(void, store, (const std::string&), (override));
};

struct MockNetwork : engine::Network {
  MOCK_METHOD(void, HttpRaw,
              (const std::string&, const std::string&, const std::string&, Completion, const std::string&,
               const std::string&),
              (override));
  MOCK_METHOD(void, getWBUserInfo, (const std::string&, const std::string&, const std::string&), (override));
};

// The game on a host where any unexpected use of the keyring or the network fails the test.
class Login : public testing::Test {
 protected:
  // Replaces any running game with a new one on the same files. The platform is the headless one
  // except for the two mocks.
  void launch() {
    const engine::Platform& real = host.headless.platform;
    game.emplace(engine::Platform{real.frameSize, real.language, real.console, real.clock, real.files, real.pictures,
                                  real.audio, secrets, network, real.pathFinder});
  }

  void step(int steps) {
    for (int i = 0; i < steps; ++i) game->step();
  }

  std::string saveFile() const { return host.headless.files.read(savePath).value_or(""); }
  PlayerRecord saved() const { return decodeSave(saveFile(), 0).record; }

  // The tokens used in these tests share one stem, so a single search shows that none reached the
  // save file or the console.
  void TearDown() override {
    EXPECT_THAT(saveFile(), Not(HasSubstr("t0ken")));
    EXPECT_THAT(host.headless.console.lines, Each(Not(HasSubstr("t0ken"))));
  }

  TestHost host{{.record = {.Energy = 10}}};  // A full meter would be saved all the time.
  // The host is declared first because this path is read from it, and the game last so that it
  // goes before the mocks it refers to.
  const std::string savePath = host.folder.path() / "info.txt";
  testing::StrictMock<MockSecrets> secrets;
  testing::StrictMock<MockNetwork> network;
  std::optional<Main> game;
};

TEST_F(Login, IsRewardedOnceSavedAfterTwoSecondsAndCheckedAtTheNextLaunch) {
  launch();
  EXPECT_CALL(secrets, store("t0ken-a"));
  EXPECT_CALL(secrets, store("t0ken-b"));
  ASSERT_TRUE(game->funcBack().call("saveWeiBoToken", {"41", "t0ken-a", "60"}));
  ASSERT_TRUE(game->funcBack().call("saveWeiBoToken", {"42", "t0ken-b", "3600"}));
  // Two seconds are 120 steps: after 119 the file must still show no login.
  step(119);
  EXPECT_EQ(saved().islog, 0);
  step(1);
  // Two logins arrived during the wait, yet the gifts are counted once.
  const PlayerRecord record = saved();
  EXPECT_EQ(std::tuple(record.growthSubstanceCount, record.speedUpCount, record.strengthenCount, record.meihuoCount),
            std::tuple(2, 1, 0, 2));

  // The later login has replaced the earlier one, in the stored token as well as in the user and
  // expiry.
  EXPECT_CALL(secrets, read()).WillOnce(Return("t0ken-b"));
  EXPECT_CALL(network, getWBUserInfo("42", "t0ken-b", "3600"));
  launch();
}

TEST_F(Login, ATokenInAnOldFileMovesToProtectedStorage) {
  host.headless.files.write(savePath, R"({"islog":1,"keyUid":"42","keyAccessToken":"t0ken","keyExpiresIn":99})");
  // No read is expected here, so the token must come from the file itself.
  EXPECT_CALL(secrets, store("t0ken"));
  EXPECT_CALL(network, getWBUserInfo("42", "t0ken", "99"));
  launch();
}

TEST_F(Login, ThePictureIsFetchedAfterThreeSecondsUnderASafeNameOnly) {
  launch();
  // An id of 64 letters is still accepted; 65, none, or one with dots or a slash is not.
  const std::string longest(64, 'a');
  game->funcBack().getWeiBoUserPic(longest, "https://example.org/me.png");
  for (const std::string& id : {longest + 'a', std::string(), std::string("../x"), std::string("info.txt")}) {
    game->funcBack().getWeiBoUserPic(id, "https://example.org/evil");
  }
  step(179);
  EXPECT_EQ(saved().uid, "0");
  // Set only now, so that a request within the first 179 steps would fail. It allows a single
  // request, which also rules out the refused ids.
  EXPECT_CALL(network, HttpRaw("https://example.org/me.png", "GET", "", _, "shareBox.httpGet", longest));
  step(60);
  EXPECT_EQ(saved().uid, longest);
}

TEST(FuncBack, EntryPointsAreReachedByName) {
  TestGame game{{.record = {.Energy = 10}}};
  FuncBack& host = game.main().funcBack();
  game.record().goldCount = 99;
  // Each call must return false: too many arguments, too few, and an unknown name.
  EXPECT_FALSE(host.call("getNotify", {"too many"}) || host.call("saveWeiBoToken", {"too few"}) || host.call("quit"));
  EXPECT_TRUE(host.call("weChatAward") && host.call("notifyOntime"));
  // The live record holds 99 gold but the file still 10, so the calls above have not saved;
  // getNotify does.
  EXPECT_EQ(game.savedRecord().goldCount, 10);
  host.call("getNotify");
  EXPECT_EQ(game.savedRecord().goldCount, 99);

  host.call("appraiseFinish");
  EXPECT_EQ(game.savedRecord().appraise, 1);

  game.host().clock.skip(600);
  host.call("calculateCurEnergy");
  EXPECT_EQ(game.savedRecord().Energy, 12);
  host.call("saveEnergyRemainTimeInBackground");
  EXPECT_EQ(game.energy().all_remainTime, 209);
}

}  // namespace
}  // namespace wobble
