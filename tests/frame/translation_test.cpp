/*
 * Checks lookups for one device language at a time, then each row of the table, then the task text
 * of each level. The last two rely on hasChineseCharacters to find text that was left
 * untranslated.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/test_game.h"

namespace wobble {
namespace {

using testing::ElementsAre;

// Chinese characters are three bytes in UTF-8, the first of them from E4 to E9.
bool hasChineseCharacters(const std::string& text) {
  // One such byte is enough. Korean syllables start with EA to ED and the later bytes of a
  // character stay below C0, so Korean text passes; Japanese shares the Chinese characters, so its
  // column is not put to this test.
  return text.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9") != std::string::npos;
}

TEST(Translation, FollowsTheDeviceAndFallsBackToEnglish) {
  struct Case {
    const char *device, *text, *picture;
  };
  for (const Case& c : {Case{"zh", "生产力", "ok_zh.png"},
                        {"ko", "생산력", "ok_ko.png"},
                        {"ja", "生産力", "ok_ja.png"},
                        {"en", "Output", "ok_en.png"},
                        {"fr", "Output", "ok_en.png"}}) {
    SCOPED_TRACE(c.device);
    RecordingConsole console;
    const Translation translation(c.device, console);
    console.lines.clear();
    EXPECT_EQ(translation.TURN_Language("生产力"), c.text);
    EXPECT_EQ(translation.picture("ok"), c.picture);
    EXPECT_EQ(translation.TURN_Language("生产"), "生产");
    // Only the miss is logged, and being the start of a known key does not make it a match.
    EXPECT_THAT(console.lines, ElementsAre("生产*********未匹配！！！"));
  }
}

TEST(Translation, EveryRowIsWholeAndHasAKeyOfItsOwn) {
  std::map<std::string, int> uses;
  for (const auto& [zh, en, ko, ja] : makeTranslationTable()) {
    SCOPED_TRACE(zh);
    EXPECT_EQ(++uses[zh], 1);
    EXPECT_FALSE(zh.empty() || en.empty() || ko.empty() || ja.empty());
    EXPECT_FALSE(hasChineseCharacters(en + ko));
  }
}

TEST(TaskTexts, EveryShippedTaskIsTranslated) {
  TestGame game;
  Services& services = game.services();
  for (int level = 1; level <= levelsCount; ++level) {
    services.stringsConst.initTaskStrings(level);
    const std::string text = services.stringsConst.task(services.levels.all_levelMapData(level).task_type);
    EXPECT_FALSE(text.empty() || hasChineseCharacters(text)) << "level " << level << ": " << text;
  }
}

}  // namespace
}  // namespace wobble
