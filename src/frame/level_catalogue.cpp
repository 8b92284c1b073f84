/*
 * Loads the two level tables and refuses them at the first fault. `readLevels` walks a file's list
 * in level order and hands each element to a reader as an `Entry`, whose accessors check a field
 * and throw a `DataError` that names the place. Entries beyond `levelsCount` are ignored.
 */
#include "frame/level_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "frame/json_file.h"
#include "frame/player_record.h"

namespace wobble {
namespace {

constexpr int kLargest = 1'000'000'000;

// One level's object in a data file, which complains of a field by file, level and name.
struct Entry {
  [[noreturn]] void fail(const std::string& key, const std::string& fault) const {
    throw DataError(fmt::format("{}: level {}: {} {}", file, level, key, fault));
  }

  const Json& field(const std::string& key) const {
    // A field that is explicitly null counts as missing too.
    const Json& value = util::member(object, key);
    if (value.is_null()) fail(key, "is missing");
    return value;
  }

  double number(const std::string& key) const {
    const std::optional<double> value = util::numberOf(field(key));
    if (!value) fail(key, "is not a number");
    return *value;
  }

  int whole(const std::string& key, int least = 0, int most = kLargest) const {
    const double value = number(key);
    // The range is checked while the value is still a double, so the cast below cannot overflow.
    // Both 5 and "5" give 5; 2.5 fails.
    if (value != std::floor(value) || value < least || value > most) {
      fail(key, fmt::format("is not a whole number from {} to {}", least, most));
    }
    return static_cast<int>(value);
  }

  // The battle clock counts whole seconds, so a fraction makes no difference to a limit.
  int seconds(const std::string& key) const {
    // 90.7 gives 90. Clamping comes before the cast, since converting a double that does not fit
    // an int is undefined.
    return static_cast<int>(std::clamp<double>(std::floor(number(key)), -kLargest, kLargest));
  }

  // References only: an entry must not outlive the file name and the JSON list it was made from.
  const std::string& file;
  int level;
  const Json& object;
};

LevelRecord readRecord(const Entry& entry) {
  // Compared as text: the string "1" or "0" sets one flag, while the number 1 sets neither.
  const Json& mark = entry.field("isBossLevel");
  return {.isBossLevel = mark == "1",
          .isOrdinaryLevel = mark == "0",
          .task_type = static_cast<TaskType>(entry.whole("task_type", 1, kTaskTypeCount)),
          .para1 = entry.whole("para1", -kLargest),
          .para2 = entry.whole("para2", -kLargest),
          .passTime = entry.seconds("passTime"),
          .energyConsume = entry.whole("energyConsume"),
          .reward = {.tili = entry.whole("tili"),
                     .jinbi = entry.whole("jinbi"),
                     .jiasu = entry.whole("jiasu"),
                     .xingfen = entry.whole("xingfen"),
                     .jiaqiang = entry.whole("jiaqiang"),
                     .meihuo = entry.whole("meihuo")}};
}

LevelIconPos readIcon(const Entry& entry) {
  // Keeps the file and level, so that a bad coordinate is still reported with its place.
  const Entry pos{entry.file, entry.level, entry.field("pos")};
  return {.pos = {pos.number("x"), pos.number("y")}};
}

template <typename Record>
std::vector<Record> readLevels(const engine::Files& files, const std::string& file, Record (*read)(const Entry&)) {
  const Json list = util::loadFile(files, file);
  // An unreadable or malformed file arrives here as an empty list, so one message covers these
  // cases.
  if (!list.is_array() || list.empty()) throw DataError(file + ": is missing or holds no list of levels");
  std::vector<Record> records;
  for (int level = 1; level <= levelsCount; ++level) {
    if (records.size() == list.size()) throw DataError(fmt::format("{}: level {} is missing", file, level));
    // `records.size()` is `level - 1` here, the index of this level in the list.
    records.push_back(read({file, level, list[records.size()]}));
  }
  return records;
}

}  // namespace

void LevelCatalogue::initLevelData(const engine::Files& files) {
  // Each table is replaced only once its file has been read in full, but the records stay replaced
  // if the icons then throw.
  records_ = readLevels(files, "leveldata/levelMapData.txt", readRecord);
  icons_ = readLevels(files, "leveldata/levelMapIconPos.txt", readIcon);
}

}  // namespace wobble
