/*
 * Picks the player's language once from the device's code and then looks texts up in a table by
 * their Chinese.
 */
#include "frame/translation.h"

#include <fmt/format.h>

#include <algorithm>

namespace wobble {
namespace {

Language languageOf(std::string_view code) {
  const auto* const found = std::ranges::find(kLanguageCodes, code);
  return found == kLanguageCodes.end() ? Language::English : static_cast<Language>(found - kLanguageCodes.begin());
}

}  // namespace

// `language` has to stay declared before `Currentlanguage`, which is built from it.
Translation::Translation(std::string_view deviceLanguage, engine::Console& console)
    : language(languageOf(deviceLanguage)),
      Currentlanguage(kLanguageCodes.at(static_cast<size_t>(language))),
      console_(console) {
  for (size_t list = 0; list < kLanguageCodes.size(); ++list) console_.print(std::to_string(tableTXT.size()));
}

std::string Translation::TURN_Language(std::string_view chinese) const {
  // Compares whole texts from the top, so of two rows with the same Chinese the first one wins.
  const auto row = std::ranges::find_if(tableTXT, [&](const TextRow& texts) { return texts.front() == chinese; });
  if (row != tableTXT.end()) return row->at(static_cast<size_t>(language));
  console_.print(fmt::format("{}*********未匹配！！！", chinese));
  return std::string(chinese);
}

}  // namespace wobble
