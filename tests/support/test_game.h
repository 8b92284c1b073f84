#pragma once

#include "playtest/headless_game.h"
#include "playtest/screen_contents.h"
#include "playtest/temporary_folder.h"

namespace wobble {

constexpr int64_t kTestTime = 1'718'452'800;  // Noon UTC on 15 June 2024.
constexpr int kStepsPerSlowCycle = 54;        // Of the global tick, the game's second.

// How a test finds the game: `TestGame game{{.record = {.Energy = 20, .current_level = 5}, .secondsAway = 600}}`.
struct TestSetup {
  PlayerRecord record;                  // What was saved when the game was last closed.
  int64_t secondsAway = 0;              // Since that record's last energy point.
  bool signedIn = false;                // Today's sign-in reward is claimed, so the calendar does not open by itself.
  std::optional<std::string> saveFile;  // The text of the save file, in place of the record.
  bool firstLaunch = false;             // There is no save file at all.
  std::string language = "en";
  engine::Size size{1136, 640};
  int64_t time = kTestTime;
  std::filesystem::path resources = findResources();
};

// A headless host with a writable folder of its own, laid out as the set-up says.
struct TestHost {
  explicit TestHost(const TestSetup& setup);

  TemporaryFolder folder;
  HeadlessHost headless;
};

// The whole game, just launched, as a test plays it: in through touches, out at the screen, the ear and the save file.
// Asking for something that is not on the screen throws, which fails the test and says what was there instead.
class TestGame : private TestHost, public HeadlessGame {
 public:
  explicit TestGame(const TestSetup& setup = {}) : TestHost(setup), HeadlessGame(headless) {}

  PlayerRecord& record() { return services().infoSours; }
  EnergyManagement& energy() { return services().energy; }
  std::string savePath() const { return headless.files.writableFolder() + "info.txt"; }
  std::string saveFile() const { return headless.files.read(savePath()).value_or(""); }
  PlayerRecord savedRecord() const;

  void wait(double seconds) { step(std::lround(seconds * engine::kStepsPerSecond)); }
  // Steps until the condition holds; false when it still does not after that long.
  bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
  // Moves in ten steps and rests before it lets go, so that nothing glides on.
  void drag(engine::Vec2 from, engine::Vec2 to);

  // A picture goes by the end of its path, such as "closeBtn.png". These give the frontmost of those in sight.
  std::vector<ShownNode> pictures(std::string_view name);
  ShownNode picture(std::string_view name);
  ShownNode button(int tag);
  bool shows(std::string_view pictureName) { return !pictures(pictureName).empty(); }
  std::vector<std::string> texts();
  bool showsText(std::string_view part);
  void tapPicture(std::string_view name) { tap(picture(name).box.centre()); }
  void tapButton(int tag) { tap(button(tag).box.centre()); }

  RecordingAudio& audio() { return headless.audio; }
  // The file names of the sounds started since the last call, such as "Buttons.mp3".
  std::vector<std::string> sounds();
  const std::vector<std::string>& consoleLines() const { return headless.console.lines; }
  const std::vector<std::string>& warnings() const { return headless.console.warnings; }
  void shot(const std::filesystem::path& file) { savePng(photograph(), file); }

 private:
  std::vector<ShownNode> inSight(const std::function<bool(const ShownNode&)>& matches);
  ShownNode frontmost(const std::vector<ShownNode>& found, std::string_view wanted);
};

}  // namespace wobble
