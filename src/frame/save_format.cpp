/*
 * Turns a player record into the JSON text of a save file and back. Both directions walk the same
 * list of keys in `describe`: a `Reader` copies values out of the file and notes what it could not
 * use, a `Writer` sets them in the JSON of the original file. Reading begins with a new player's
 * record, so a bad value costs its own field and not the rest. The access token stays off the list
 * because it is read but written back blank, and blanking it in raw text works without parsing.
 */
#include "frame/save_format.h"

#include <algorithm>
#include <cmath>

#include "frame/json_file.h"

namespace wobble {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kTokenKey = "keyAccessToken";
constexpr const char* kExpiryKey = "keyExpiresIn";

struct Range {
  double least, most;
};
constexpr Range kFlag{0, 1};
constexpr Range kUnbounded{0, 1e18};  // As far as 64 bits go, with room left to add to it.

// The one list of the file's keys, walked by the reader and by the writer.
template <typename Fields>
void describe(Fields& fields, auto& record) {
  fields.whole("Energy", record.Energy, kUnbounded);
  fields.whole("LastaddEnergyTime", record.LastaddEnergyTime, kUnbounded);
  fields.whole("LastRemainTime", record.LastRemainTime, kUnbounded);
  fields.whole("current_level", record.current_level, {1, levelsCount});
  for (int number = 1; number <= levelsCount; ++number) {
    Fields level = fields.inner("level_" + std::to_string(number));
    level.whole("passStarNum", record.level(number).passStarNum, {0, kMaxStars});
    level.plain("isTaskFinish", record.level(number).isTaskFinish);
  }

  fields.whole("goldCount", record.goldCount, kUnbounded);
  fields.whole("speedUpCount", record.speedUpCount, kUnbounded);
  fields.whole("growthSubstanceCount", record.growthSubstanceCount, kUnbounded);
  fields.whole("strengthenCount", record.strengthenCount, kUnbounded);
  fields.whole("meihuoCount", record.meihuoCount, kUnbounded);
  fields.whole("meihuoTestCount", record.meihuoTestCount, kFlag);
  fields.plain("gotClothing", record.gotClothing);
  fields.plain("openClothing", record.openClothing);
  // The highest number allowed is the one just below `ComingSoon`; a larger one in the file is
  // clamped to it.
  fields.whole("usingClothingNo", record.usingClothingNo, {0, static_cast<int>(Outfit::ComingSoon) - 1});

  Fields streak = fields.inner("qinadao");
  streak.whole("count", record.qinadao.count, {0, kSignInDays});
  streak.whole("year", record.qinadao.year, {0, 99});
  streak.whole("month", record.qinadao.month, {0, 12});
  streak.whole("day", record.qinadao.day, {0, 31});
  fields.plain("qinadaoAward", record.qinadaoAward);

  fields.plain("sound", record.sound);
  fields.plain("music", record.music);
  fields.whole("islog", record.islog, kFlag);
  fields.plain("uid", record.uid);
  fields.plain("keyUid", record.keyUid);
  fields.plain("award", record.award);
  fields.whole("appraise", record.appraise, kFlag);
  fields.plain("firstLogin", record.firstLogin);
  fields.plain("isBuyLibao", record.isBuyLibao);

  fields.plain("accessToken", record.accessToken);
  fields.plain("skipLevelCount", record.skipLevelCount);
  fields.plain("wechatAward", record.wechatAward);
  fields.plain("pass11Appraise", record.pass11Appraise);
  fields.plain("pass16Appraise", record.pass16Appraise);
}

// Where no boolean belongs, false stands for "not set".
bool isUnset(const Json& value) {
  return value.is_null() || (value.is_boolean() && !value.get<bool>());
}

// Fills fields from one object of the file. A field whose value is missing or unusable keeps what it has.
class Reader {
 public:
  Reader(const Json& object, bool& isDamaged) : object_(object), isDamaged_(isDamaged) {}

  Reader inner(const std::string& key) {
    const Json& value = util::member(object_, key);
    if (!value.is_object()) reject(value);
    return {value, isDamaged_};
  }

  template <typename Whole>
  void whole(const std::string& key, Whole& field, Range range) {
    // The number is checked as a double first, so that a huge one cannot overflow the cast to 64
    // bits. A `passStarNum` of 2.7 is floored to 2 and one of 5 is clamped to 3, and both mark the
    // file as damaged. Where the file has no usable number, the field's own value passes through
    // instead.
    auto stored = static_cast<double>(field);
    plain(key, stored);
    const double valid = std::clamp(std::floor(stored), range.least, range.most);
    if (valid != stored) isDamaged_ = true;
    field = static_cast<Whole>(static_cast<int64_t>(valid));
  }

  void plain(const std::string& key, auto& field) {
    // The field's type picks the `take` overload. A null or false that does not fit is refused
    // without counting as damage.
    const Json& value = util::member(object_, key);
    if (!take(value, field)) reject(value);
  }

 private:
  void reject(const Json& value) {
    if (!isUnset(value)) isDamaged_ = true;
  }

  static bool take(const Json& value, double& field) {
    const std::optional<double> number = util::numberOf(value);
    field = number.value_or(field);
    return number.has_value();
  }

  static bool take(const Json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
    return value.is_string();
  }

  // A bool, or an optional one.
  static bool take(const Json& value, auto& field) {
    if (value.is_boolean()) field = value.get<bool>();
    return value.is_boolean();
  }

  bool take(const Json& value, std::array<bool, clothingTypeCount>& flags) { return takeFlags(value, flags); }

  bool take(const Json& value, std::vector<bool>& flags) {
    // Grows to the file's length but never shrinks: the twelve flags of a restarted streak are all
    // kept, and a list of three leaves the remaining days unclaimed.
    if (value.is_array()) flags.resize(std::max(flags.size(), value.size()));
    return takeFlags(value, flags);
  }

  // Bad entries are reported one at a time and the list still counts as taken, so its good entries
  // survive. An entry past the end of a fixed array is damage unless it is null or false.
  bool takeFlags(const Json& list, auto& flags) {
    if (!list.is_array()) return false;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i < flags.size() && list[i].is_boolean()) {
        flags[i] = list[i].get<bool>();
      } else {
        reject(list[i]);
      }
    }
    return true;
  }

  const Json& object_;
  bool& isDamaged_;
};

// Sets fields in one object of the file and leaves its other keys alone.
class Writer {
 public:
  explicit Writer(Json& object) : object_(object) {
    // A nested object that the file lacks arrives here as null and becomes an empty one; a value
    // of any other type is replaced.
    if (!object_.is_object()) object_ = Json::object();
  }

  Writer inner(const std::string& key) { return Writer(object_[key]); }
  void whole(const std::string& key, auto field, Range /*range*/) { object_[key] = static_cast<int64_t>(field); }
  void plain(const std::string& key, const auto& field) { object_[key] = field; }

  // Preferred to the template above for optional flags. An unset one loses its key, so that the
  // next read finds it unset again and not false.
  void plain(const std::string& key, const std::optional<bool>& field) {
    object_.erase(key);
    if (field) object_[key] = *field;
  }

 private:
  Json& object_;
};

// The expiry is the host's own business and may be of any type; the game holds it as text.
std::string expiryText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : util::encodeJson(value);
}

// Where the value that starts at `at` ends, or the text's end when it is cut short.
size_t endOfValue(std::string_view text, size_t at) {
  int depth = 0;
  bool isQuoted = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (isQuoted) {
      // Steps over the escaped character, so that an escaped quote does not end the string; `c` is
      // still the backslash on the next line.
      if (c == '\\') ++at;
      isQuoted = c != '"';
    } else if (c == '"') {
      isQuoted = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      // A bracket that closes more than the value opened belongs to the object around it, so the
      // value ends just before it.
      if (--depth < 0) return at;
    } else if (c == ',' && depth == 0) {
      return at;
    }
  }
  // Not `at`, which a backslash as the last character moves one past the end.
  return text.size();
}

}  // namespace

DecodedSave decodeSave(std::string_view text, int64_t now) {
  const Json file = util::decodeJson(text);
  // Empty or blank text counts as a new player's save and not as a damaged one.
  DecodedSave save{.record = {.LastaddEnergyTime = now, .LastRemainTime = now},
                   .isDamaged = !file.is_object() && text.find_first_not_of(kBlanks) != std::string_view::npos};
  PlayerRecord& record = save.record;
  Reader reader(file, save.isDamaged);
  describe(reader, record);
  reader.plain(kTokenKey, record.keyAccessToken);
  if (const Json& expiry = util::member(file, kExpiryKey); !isUnset(expiry)) record.keyExpiresIn = expiryText(expiry);
  if (!isSafeUserId(record.uid)) {
    record.uid = PlayerRecord{}.uid;
    save.isDamaged = true;
  }
  return save;
}

std::string encodeSave(const PlayerRecord& record, std::string_view original) {
  Json file = util::decodeJson(original);
  // Must come before the direct writes below, because it turns a `file` that is no object into
  // one.
  Writer writer(file);
  describe(writer, record);
  file[kTokenKey] = "";
  // Compared as text, so that an expiry stored as the number 7200 keeps its type as long as it is
  // unchanged.
  if (expiryText(file[kExpiryKey]) != record.keyExpiresIn) file[kExpiryKey] = record.keyExpiresIn;
  return util::encodeJson(file);
}

std::string withoutAccessToken(std::string_view text) {
  const std::string_view key = kTokenKey;
  std::string blanked;
  // {"keyAccessToken": "abc", "x": 1} becomes {"keyAccessToken": "", "x": 1}: the text before the
  // value is copied, an empty string is put in, and the old value is cut off before the search
  // goes on behind it.
  for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key)) {
    at += key.size();
    // The closing quote and the colon may each be missing, and blanks may follow either; `min`
    // turns "not found" into the text's end.
    for (const char mark : {'"', ':'}) {
      if (at < text.size() && text[at] == mark) ++at;
      at = std::min(text.find_first_not_of(kBlanks, at), text.size());
    }
    blanked.append(text.substr(0, at)).append(R"("")");
    text.remove_prefix(endOfValue(text, at));
  }
  return blanked.append(text);
}

}  // namespace wobble
