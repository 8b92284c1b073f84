#include "host/line_breaking.h"

#include <algorithm>
#include <bit>

namespace wobble {
namespace {

constexpr std::u32string_view kNeverStartsALine =
    U"、。，．：；！？％）］｝」』】》〉”’…～・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?%)]";
constexpr std::u32string_view kNeverEndsALine = U"（［｛「『【《〈“‘([";

struct Character {
  char32_t code;
  size_t bytes;
};

Character firstCharacter(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  const int marks = std::countl_one(lead);
  const size_t bytes = std::clamp<size_t>(marks, 1, utf8.size());
  char32_t code = lead & (0x7FU >> marks);
  for (const char next : utf8.substr(1, bytes - 1)) code = code << 6 | (next & 0x3F);
  return {code, bytes};
}

// Han characters, kana and their full-width punctuation. Korean has spaces and breaks at them.
bool standsAlone(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr size_t kNowhere = std::u32string_view::npos;
  if (after == ' ' || kNeverStartsALine.find(after) != kNowhere || kNeverEndsALine.find(before) != kNowhere)
    return false;
  return before == ' ' || standsAlone(before) || standsAlone(after);
}

// The start of the text that must stay on one line, with the spaces behind it.
std::string_view firstWord(std::string_view text) {
  Character last = firstCharacter(text);
  size_t length = last.bytes;
  while (length < text.size()) {
    const Character next = firstCharacter(text.substr(length));
    if (mayBreakBetween(last.code, next.code)) break;
    length += next.bytes;
    last = next;
  }
  return text.substr(0, length);
}

std::string trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, double room,
                                    const std::function<double(const std::string&)>& widthOf) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view paragraph = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
    std::string line;
    while (!paragraph.empty()) {
      const std::string word(firstWord(paragraph));
      paragraph.remove_prefix(word.size());
      if (!line.empty() && widthOf(trimmed(line + word)) > room) {
        lines.push_back(trimmed(line));
        line.clear();
      }
      line += word;
    }
    lines.push_back(trimmed(line));
  }
  return lines;
}

}  // namespace wobble
