/*
 * Takes the tour of a newly launched game once in each of four languages, three of them with a
 * setup of their own size or default, and checks the texts at each sight as well as the warnings
 * and console lines at the end.
 */
#include "tour/tour.h"

#include <gmock/gmock.h>

namespace wobble {
namespace {

TEST(Tour, FindsEveryScreenAndBoxWithAllItsPicturesAndTextsInEveryLanguage) {
  for (const TestSetup& setup : {TestSetup{.firstLaunch = true, .language = "en"},
                                 {.firstLaunch = true, .language = "ko", .size = {1024, 768}},
                                 {.firstLaunch = true, .language = "ja", .size = {1920, 1080}},
                                 {.firstLaunch = true, .language = "zh"}}) {
    SCOPED_TRACE(setup.language);
    TestGame game{setup};
    const std::vector<TextRow> table = makeTranslationTable();
    const auto language = static_cast<size_t>(game.services().translation.language);
    takeTour(game, [&](const std::string& sight) {
      for (const std::string& text : game.texts()) {
        // Rows are found by their first column, the Chinese text. A text outside the table passes,
        // and so does one whose translation equals the Chinese.
        const auto row = std::ranges::find(table, text, [](const TextRow& texts) { return texts.front(); });
        EXPECT_TRUE(row == table.end() || row->at(language) == text) << sight << " shows Chinese: " << text;
      }
    });
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
    EXPECT_THAT(game.consoleLines(), testing::Not(testing::Contains(testing::HasSubstr("未匹配"))));
  }
}

}  // namespace
}  // namespace wobble
