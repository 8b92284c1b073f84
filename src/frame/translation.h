#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace wobble {

// In the order of the translation table's columns.
enum class Language { Chinese, English, Korean, Japanese };
inline constexpr std::array<std::string_view, 4> kLanguageCodes{"zh", "en", "ko", "ja"};

// One text in every language; the Chinese is its key.
using TextRow = std::array<std::string, kLanguageCodes.size()>;

// Every text that the game translates.
std::vector<TextRow> makeTranslationTable();

// Turns the game's Chinese texts and picture names into those of the player's language.
class Translation {
 public:
  // A device in a language that the game does not speak gets English.
  Translation(std::string_view deviceLanguage, engine::Console& console);

  // A text that the table lacks comes back as it is, with a complaint on the console.
  std::string TURN_Language(std::string_view chinese) const;
  // A picture with words in it: "res/an/ok" gives "res/an/ok_en.png".
  std::string picture(const std::string& base) const { return base + '_' + Currentlanguage + ".png"; }
  bool isChinese() const { return language == Language::Chinese; }

  const Language language;
  const std::string Currentlanguage;  // Its code.

 private:
  const std::vector<TextRow> tableTXT = makeTranslationTable();
  engine::Console& console_;
};

}  // namespace wobble
