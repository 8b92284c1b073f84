/*
 * Reads and writes JSON without letting bad input throw: text that is too large, malformed or too
 * deeply nested comes out as an empty list. `loadFile` feeds a file through `decodeJson`, and
 * callers then pick values with `member` and `numberOf`, which report absence by null or an empty
 * optional.
 */
#include "frame/json_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "frame/format.h"

namespace wobble::util {
namespace {

// Far beyond any file of the game's, and small enough that a hostile one exhausts neither memory nor stack.
constexpr size_t kLargestText = size_t{1024} * 1024;
constexpr int kDeepestNesting = 32;

// Each list or object uses up one of `depth`: at depth 1, `[1]` passes and `[[1]]` fails. The
// recursion ends at depth 0, however deep the value goes.
bool nestsWithin(const Json& value, int depth) {
  if (!value.is_structured()) return true;
  return depth > 0 &&
         std::all_of(value.begin(), value.end(), [&](const Json& inner) { return nestsWithin(inner, depth - 1); });
}

}  // namespace

Json decodeJson(std::string_view text) {
  if (text.size() > kLargestText) return Json::array();
  // Malformed text gives a discarded value, which is not structured and so fails the next check.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_structured() || !nestsWithin(value, kDeepestNesting)) return Json::array();
  return value;
}

std::string encodeJson(const Json& value) {
  if (value.is_number()) return formatNumber(value.get<double>());
  // Bytes that are not UTF-8 are replaced, or the file could not be read back.
  if (!value.is_structured()) return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);

  std::vector<std::string> entries;
  for (const auto& [key, inner] : value.items()) {
    entries.push_back(value.is_object() ? encodeJson(key) + ':' + encodeJson(inner) : encodeJson(inner));
  }
  const std::string joined = fmt::to_string(fmt::join(entries, ","));
  return value.is_object() && !value.empty() ? '{' + joined + '}' : '[' + joined + ']';
}

Json loadFile(const engine::Files& files, const std::string& name) {
  return decodeJson(files.read(name).value_or(""));
}

std::optional<double> numberOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  const char* end = text.data() + text.size();
  double number = 0;
  // The whole text has to be consumed: "12" gives 12, while "12px" and " 12" give nothing. The
  // finite check turns away "inf" and "nan", which `from_chars` accepts.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

const Json& member(const Json& object, const std::string& key) {
  // Static, because a reference to it is returned. The other result points into `object`, which
  // has to outlive it.
  static const Json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

}  // namespace wobble::util
