/*
 * Starts the built program as a process of its own and judges it by screenshots, by its save file
 * and by its exit status. For the pictures a headless twin of the game runs inside the test: the
 * twin is tapped first, and the window is then clicked until it shows the same. The Desktop tests
 * share one virtual desktop per test, while the CommandLine tests run the program without a
 * display.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "frame/save_format.h"
#include "host/viewport.h"
#include "support/test_game.h"
#include "support/virtual_desktop.h"

namespace wobble {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Whether the window shows that frame of the headless game, but for a few things in motion.
bool looksLike(const Bitmap& window, const Bitmap& frame) {
  // The loop below indexes both pictures by the frame's pixels, so unequal sizes have to be turned
  // away first.
  if (window.width != frame.width || window.height != frame.height) return false;
  size_t alike = 0;
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const Pixel a = window.pixels[i], b = frame.pixels[i];
    // The differences of the three channels are added up: 4 + 4 + 3 still counts as alike, 4 + 4 +
    // 4 does not.
    alike += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 12 ? 1 : 0;
  }
  // Of the 181760 pixels of a 568x320 frame, at least 163585 must be alike.
  return alike > frame.pixels.size() * 9 / 10;
}

Bitmap startScreen(engine::Size size = kDesignSize) {
  TestGame twin{{.size = size}};
  twin.wait(2);
  return twin.photograph();
}

// Takes the first enabled node in the order of screenContents. Without one it throws, so that no
// test goes on to click at a made-up point.
engine::Vec2 firstButton(TestGame& twin) {
  const std::vector<ShownNode> shown = screenContents(twin.director());
  const auto button = std::ranges::find(shown, true, &ShownNode::enabled);
  if (button == shown.end()) throw std::runtime_error("there is no button");
  return button->box.centre();
}

class Desktop : public testing::Test {
 protected:
  // The saves of start-up fail, and a meter that has just begun to refill gives no cause for another for minutes.
  Process& launchWithUnsavedRecord() {
    // A folder under this name stands in the way of the save, and the subfolder keeps it from
    // being empty, so it can neither be opened as a file nor be replaced like an empty folder. The
    // starting record has to be written before it is put there.
    const fs::path obstacle = desktop_.saveFile().string() + ".new";
    DesktopFiles("/", "/").write(desktop_.saveFile(),
                                 encodeSave({.Energy = 3, .LastaddEnergyTime = std::time(nullptr)}));
    fs::create_directories(obstacle / "in the way");
    Process& game = desktop_.launch(builtProgram("wobblefront"));
    EXPECT_TRUE(comesToShow(startScreen()));
    // The obstacle goes only after the start screen is up. The count of 0 checked next proves that
    // the sign-in has not reached the file, so a 1 found later must come from a later save.
    fs::remove_all(obstacle);
    EXPECT_EQ(saved().qinadao.count, 0);
    return game;
  }

  bool comesToShow(const Bitmap& frame) const {
    return eventually([&] { return looksLike(desktop_.screenshot(), frame); });
  }
  // In the window, where the twin has that point.
  void click(TestGame& twin, engine::Vec2 point) const {
    // The viewport is built from the twin's own window size, so the window must have been launched
    // with that size too.
    const Viewport viewport(twin.director().visibleArea(), twin.host().options.size);
    const engine::Vec2 pixel = viewport.toPixels().apply(point);
    desktop_.operate(fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, pixel.y));
  }
  // Taps the twin there, and clicks the window until it has followed: a click may come before its button is ready.
  bool follows(TestGame& twin, engine::Vec2 point) const {
    const Bitmap before = twin.photograph();
    twin.tap(point);
    twin.wait(4);
    const Bitmap after = twin.photograph();
    // A tap that changes nothing in the twin could not be recognised in the window, so it counts
    // as a failure. The window must also show the earlier picture before it is clicked.
    if (looksLike(before, after) || !comesToShow(before)) return false;
    const bool reacts = eventually([&] {
      // Looking comes before clicking. Once the window has left the old picture no more clicks are
      // sent, since another one could hit a button of the next screen.
      if (!looksLike(desktop_.screenshot(), before)) return true;
      click(twin, point);
      std::this_thread::sleep_for(500ms);
      return false;
    });
    return reacts && comesToShow(after);
  }
  PlayerRecord saved() const { return decodeSave(contentOf(desktop_.saveFile()), 0).record; }

  VirtualDesktop desktop_;
};

TEST_F(Desktop, TheWindowShowsTheLogoThenTheStartScreenInTheLocalesLanguageAndTakesClicks) {
  TestGame twin{{.language = "ja", .size = {1024, 768}}};
  const Bitmap logo = twin.photograph();
  twin.wait(2);
  const Bitmap title = twin.photograph();
  // If the two pictures were alike, seeing the logo below would prove nothing.
  ASSERT_FALSE(looksLike(logo, title));

  // On a busy computer the test may sleep through the logo's one second, and then looks again.
  Process* game = nullptr;
  bool sawLogo = false;
  for (int attempt = 0; attempt < 8 && !sawLogo; ++attempt) {
    // Each attempt launches the program anew, and game is left pointing at the last one, whose
    // exit status is read at the end.
    game = &desktop_.launch("LANG=ja_JP.UTF-8 " + builtProgram("wobblefront") + " --size 1024x768");
    ASSERT_TRUE(eventually([&] {
      const Bitmap window = desktop_.screenshot();
      // Either picture ends the wait, but only the logo ends the attempts.
      sawLogo = looksLike(window, logo);
      return sawLogo || looksLike(window, title);
    }));
  }
  EXPECT_TRUE(sawLogo);
  ASSERT_TRUE(comesToShow(title));

  click(twin, firstButton(twin));
  EXPECT_TRUE(eventually([&] { return !looksLike(desktop_.screenshot(), title); }));

  desktop_.pressCloseButton();
  EXPECT_EQ(game->exitStatus(), 0);
  EXPECT_THAT(game->errors(), testing::Not(HasSubstr("cannot")));
}

TEST_F(Desktop, AFullScreenGameFillsTheScreen) {
  desktop_.launch(builtProgram("wobblefront") + " --fullscreen");
  // The launch names no size, so 1280x800 has to come from the screen of the virtual desktop.
  EXPECT_TRUE(comesToShow(startScreen({1280, 800})));
}

TEST_F(Desktop, ANewPlayerWinsLevelOneWithTheMouseAndFindsLevelTwoOpenTheNextTime) {
  const std::string program = builtProgram("wobblefront") + " --size 568x320";  // Small, for a slow computer's sake.
  // Goes from the start screen through each box that has a close button to the current level and
  // into battle. The first step that the window does not follow ends it with false, and the
  // remaining taps are skipped.
  const auto reachesBattle = [this](TestGame& twin) {
    twin.wait(2);
    bool keepsUp = follows(twin, firstButton(twin));
    while (keepsUp && twin.shows("closeBtn.png")) keepsUp = follows(twin, twin.picture("closeBtn.png").box.centre());
    return keepsUp && follows(twin, twin.picture("level_cur.png").box.centre()) &&
           follows(twin, twin.picture("greenBtnBgBig.png").box.centre());
  };

  // The twin starts at the present time, because the program goes by the computer's clock and both
  // must show the same.
  TestGame first{{.firstLaunch = true, .size = {568, 320}, .time = std::time(nullptr)}};
  Process& game = desktop_.launch(program);
  ASSERT_TRUE(reachesBattle(first));
  // The twin is not moved on during the fight. It only supplies the places of the jellies, while
  // progress is read from the program's save file.
  const GameBattleScene& battle = *first.battle();
  // Stops as soon as the saved level is no longer 1, or after 400 rounds of at least a second
  // each, so that a lost battle cannot hang the test.
  for (int attack = 0; attack < 400 && saved().current_level == 1; ++attack) {
    for (const int jelly : {0, 1}) click(first, battle.layer().toScreen().apply(battle.jelly(jelly).place));
    std::this_thread::sleep_for(1s);
  }
  desktop_.pressCloseButton();
  ASSERT_EQ(game.exitStatus(), 0) << game.errors();
  ASSERT_GT(saved().level(1).passStarNum, 0);

  // The second twin starts from the file that the program left behind, so both continue from the
  // same record. The program has exited by now and no longer writes to it.
  TestGame second{{.saveFile = contentOf(desktop_.saveFile()), .size = {568, 320}, .time = std::time(nullptr)}};
  desktop_.launch(program);
  ASSERT_TRUE(reachesBattle(second));
  EXPECT_EQ(second.battle()->level(), 2);
}

TEST_F(Desktop, EveryWayOutSavesWhatWasStillUnsaved) {
  // 0 stands for the close button, and the others are sent as signals.
  for (const int signal : {0, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Process& game = launchWithUnsavedRecord();
    signal == 0 ? desktop_.pressCloseButton() : game.send(signal);
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(saved().qinadao.count, 1);
  }
}

TEST_F(Desktop, AMinimisedGameSavesAndSleepsAndCatchesUpOnItsEnergyWhenItReturns) {
  Process& game = launchWithUnsavedRecord();
  desktop_.setMinimised(true);
  EXPECT_TRUE(eventually([&] { return saved().qinadao.count == 1; }));
  EXPECT_TRUE(eventually([&] {
    const auto before = game.processorTime();
    std::this_thread::sleep_for(1s);
    // The limit holds for one second of real time. Work left over from minimising may spoil the
    // first tries, so the measurement is repeated until a quiet second is found.
    return game.processorTime() - before < 50ms;  // A game that still drew would take many times this.
  }));

  // The save made on minimising still has true here, so a false in the file can only come from
  // after the window's return.
  EXPECT_EQ(saved().firstLogin, true);
  desktop_.setMinimised(false);
  EXPECT_TRUE(eventually([&] { return saved().firstLogin == false; }));

  // A game that sleeps while minimised must still wake for the signal and leave in good order.
  desktop_.setMinimised(true);
  game.send(SIGTERM);
  EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(Desktop, AnInstalledGameRunsFromAnyPrefixAndWorkingFolder) {
  const TemporaryFolder folder;
  Process install(fmt::format("'{}' --install '{}' --prefix '{}/first'", CMAKE_PROGRAM,
                              findResources().parent_path().string(), folder.path().string()));
  ASSERT_EQ(install.exitStatus(), 0) << install.errors();
  const std::string entry = contentOf(folder.path() / "first/share/applications/wobblefront.desktop");
  // The line breaks at both ends make this match a whole line, with the path in quotes.
  EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec=\"{}/first/bin/wobblefront\"\n", folder.path().string())));
  const std::string icon = "share/icons/hicolor/256x256/apps/wobblefront.png";
  EXPECT_THAT(entry, HasSubstr(fmt::format("\nIcon={}/first/{}\n", folder.path().string(), icon)));
  const fs::path prefix = folder.path() / "moved on";
  // The entry keeps the first prefix, but the program has to find its resources from the new
  // place, which also has a space in its name. Starting it in the root folder gives it no help
  // from the working folder.
  fs::rename(folder.path() / "first", prefix);
  EXPECT_TRUE(loadBitmap(prefix / icon));

  desktop_.launch(fmt::format("env --chdir=/ '{}/bin/wobblefront'", prefix.string()));
  EXPECT_TRUE(comesToShow(startScreen()));
}

TEST(CommandLine, AGameThatCannotStartSaysWhyInOneLine) {
  struct Case {
    const char *environment, *options, *reason;
  };
  const TemporaryFolder home;
  for (const Case& c : {Case{"", "", "display"},
                        {"DISPLAY=:4711", "", "display"},
                        {"", "--colour", "--colour"},
                        {"", "--size 800", "--size"},
                        {"", "--size 0x0", "--size"},
                        {"", "--size 800x600x2", "--size"},
                        {"", "--language fr", "--language"}}) {
    SCOPED_TRACE(c.options);
    // The cleared environment has no DISPLAY unless the row sets one. The rows with a bad option
    // lack a display too, so the option has to be what the message names.
    Process game(fmt::format("env -i HOME='{}' DBUS_SESSION_BUS_ADDRESS=disabled: {} {} {}", home.path().string(),
                             c.environment, builtProgram("wobblefront"), c.options));
    EXPECT_THAT(game.exitStatus(), testing::AnyOf(1, 2));
    // The pattern must match the whole output, and [^\n]* cannot cross a line, so a second line
    // would fail the test.
    EXPECT_THAT(game.errors(), testing::MatchesRegex(fmt::format("wobblefront: [^\n]*{}[^\n]*\n", c.reason)));
  }
  // None of the failed starts may leave a file or folder in the home folder.
  EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, answer] : {std::pair{"--help", "--fullscreen"}, {"--version", "Wobblefront 1."}}) {
    Process game(fmt::format("env -i {} {}", builtProgram("wobblefront"), option));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_THAT(game.output(), HasSubstr(answer));
  }
}

}  // namespace
}  // namespace wobble
