/*
 * Tests loading of the level tables and the task texts made from them. A test alters parsed copies
 * of the shipped files, load() writes them to a temporary folder and has the catalogue read them
 * from there, and the outcome is either an empty string or the text of the error. Since the copies
 * keep their changes, a test that wants one fault at a time must put the sound data back first.
 */
#include "frame/level_catalogue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frame/json_file.h"
#include "frame/player_record.h"
#include "frame/strings_const.h"
#include "playtest/headless_host.h"
#include "playtest/temporary_folder.h"

namespace wobble {
namespace {

const std::string kRecords = "leveldata/levelMapData.txt";
const std::string kIcons = "leveldata/levelMapIconPos.txt";

// A copy of the shipped data files that a test may tamper with.
class Catalogue : public testing::Test {
 protected:
  // Changes one level's object; a null in the patch removes the field.
  void patch(const std::string& file, int level, const std::string& changes) {
    // Level 1 sits at index 0. A patch that is no object, such as 7, replaces the level's whole
    // entry.
    data[file][level - 1].merge_patch(Json::parse(changes));
  }

  // What loading complains of.
  std::string load() {
    for (const auto& [file, list] : data) files.write(file, list.dump());
    try {
      levels.initLevelData(files);
      return "";
    } catch (const DataError& error) {
      return error.what();
    }
  }

  TemporaryFolder folder;
  DesktopFiles shipped{findResources(), folder.path(), DesktopFiles::Flush::Never};
  DesktopFiles files{folder.path(), folder.path(), DesktopFiles::Flush::Never};
  // Members are built in the order they are declared, so folder and shipped must stay above data,
  // which reads through them.
  std::map<std::string, Json> data{{kRecords, util::loadFile(shipped, kRecords)},
                                   {kIcons, util::loadFile(shipped, kIcons)}};
  LevelCatalogue levels;
};

TEST_F(Catalogue, ReadsNumbersAndNumericTextsAlike) {
  patch(kRecords, 76, R"({"isBossLevel":"0","passTime":"95","energyConsume":2,
                          "tili":1,"jinbi":"2","jiasu":3,"xingfen":4,"jiaqiang":5,"meihuo":6})");
  patch(kRecords, 2, R"({"isBossLevel":1,"passTime":59.5,"para2":-1})");
  patch(kIcons, 1, R"({"pos":{"x":12.5,"y":700}})");
  ASSERT_EQ(load(), "");

  const LevelRecord& last = levels.all_levelMapData(76);
  EXPECT_TRUE(last.isOrdinaryLevel && !last.isBossLevel);
  EXPECT_EQ(last.passTime, 95);
  EXPECT_EQ(last.energyCost(), 10);
  PlayerRecord record{.Energy = 0, .goldCount = 0};
  // The record starts at zero and each reward has a number of its own, so a mix-up of two fields
  // would show in the list.
  record.grant(last.reward);
  std::vector<Amount> granted{record.Energy, record.goldCount};
  for (const PropKind prop : kPropKinds) granted.push_back(record.stock(prop));
  EXPECT_THAT(granted, testing::ElementsAre(1, 2, 3, 4, 5, 6));

  EXPECT_TRUE(levels.all_levelMapData(18).isBossLevel);
  // The value 1 makes a level neither a boss level nor an ordinary one, while the "0" of level 76
  // makes an ordinary one.
  EXPECT_FALSE(levels.all_levelMapData(2).isBossLevel || levels.all_levelMapData(2).isOrdinaryLevel);
  EXPECT_EQ(levels.all_levelMapData(2).passTime, 59);
  EXPECT_EQ(levels.all_levelMapIconPos(1).pos, (engine::Vec2{12.5, 700}));
}

TEST_F(Catalogue, AFaultIsNamedByFileLevelAndField) {
  struct Case {
    std::string file, changes, complaint;
  };
  const auto sound = data;
  for (const Case& c : {Case{kRecords, R"({"jinbi":null})", "jinbi is missing"},
                        {kRecords, R"({"isBossLevel":null})", "isBossLevel is missing"},
                        {kRecords, R"({"para1":"9 s"})", "para1 is not a number"},
                        {kRecords, R"({"task_type":10})", "task_type is not a whole number from 1 to 9"},
                        {kRecords, R"({"task_type":0})", "task_type is not a whole number from 1 to 9"},
                        {kRecords, "7", "isBossLevel is missing"},
                        {kIcons, R"({"pos":{"y":true}})", "y is not a number"}}) {
    data = sound;
    patch(c.file, 33, c.changes);
    EXPECT_EQ(load(), c.file + ": level 33: " + c.complaint);
  }
  data = sound;
  data[kIcons].erase(75);
  EXPECT_EQ(load(), kIcons + ": level 76 is missing");
  data[kRecords] = "no list";
  // The icon list is still one level short here, yet the complaint is about the records: they are
  // checked first.
  EXPECT_EQ(load(), kRecords + ": is missing or holds no list of levels");
}

TEST_F(Catalogue, TaskTextsAreBuiltFromALevelsParameters) {
  using enum TaskType;
  struct Case {
    const char* language;
    TaskType task;
    int para1, para2;
    const char* text;
  };
  // Which parameter appears depends on the task: FewJellies shows para1, while LowBarracks,
  // FewOfKind and FewEnemiesOfKind show para2 as the limit. OnlyKind turns para1 into a name, 4
  // into Evolution. Times are minutes and seconds, and 6000 seconds run on to 100:00 instead of
  // going over to hours.
  const std::vector<Case> cases{
      {"en", WinInTime, 59, 0, "Clear the stage within 00:59"},
      {"zh", WinInTime, 6000, 0, "在100:00时间内完成关卡。"},
      {"ko", WinInTime, 90, 0, "01:30내에 클리어"},
      {"ja", WinInTime, 600, 0, "10:00以内にクリアすること。"},
      {"en", UseSkill, 0, 0, "至少使用一次魔法果冻的技能"},
      {"ko", LowBarracks, 9, 3, "병영 젤리를 3레벨 미만으로 유지하며 클리어"},
      {"en", OnlyKind, 4, 0, "Clear the stage using only Evolution jellies."},
      {"zh", OnlyKind, 7, 0, "只使用兵营果冻的情况下完成关卡。"},
      {"ja", FewJellies, 15, 2, "青いゼリーを15体未満に保ってクリアすること。"},
      {"en", FewOfKind, 1, 4, "本关蓝色果冻总数小于4的情况下完成关卡。"},
      {"en", FewEnemiesOfKind, 2, 5, "敌方守卫果冻的等级小于5的情况下完成关卡。"},
  };
  for (const Case& c : cases) {
    // Doubled braces stand for literal ones, so the first row gives {"para1":59,"para2":0}.
    patch(kRecords, 7, fmt::format(R"({{"para1":{},"para2":{}}})", c.para1, c.para2));
    ASSERT_EQ(load(), "");
    RecordingConsole console;
    const Translation translation(c.language, console);
    StringsConst strings(levels, translation);
    strings.initTaskStrings(7);
    EXPECT_EQ(strings.task(c.task), c.text);
  }
}

}  // namespace
}  // namespace wobble
