#include "frame/strings_const.h"

#include <fmt/format.h>

#include <array>

#include "frame/format.h"

namespace wobble {
namespace {

// No table could hold a row for every time, so this text is put together for each language.
std::string timeTask(Language language, int seconds) {
  constexpr std::array kPatterns{"在{}时间内完成关卡。", "Clear the stage within {}", "{}내에 클리어",
                                 "{}以内にクリアすること。"};
  return fmt::format(fmt::runtime(kPatterns.at(static_cast<size_t>(language))), util::formatTime(seconds));
}

std::string_view kindWord(int kindCode) {
  constexpr std::array kWords{"兵营", "守卫", "魔法", "进化"};
  return kindCode >= 1 && kindCode <= std::ssize(kWords) ? kWords.at(kindCode - 1) : kWords.front();
}

}  // namespace

// The texts that do not go through the table exist in Chinese only.
std::string StringsConst::task(TaskType type) const {
  const LevelRecord& record = levels_.all_levelMapData(level_);
  const std::string_view kind = kindWord(record.para1);
  switch (type) {
    case TaskType::WinInTime:
      return timeTask(translation_.language, record.para1);
    case TaskType::UseSkill:
      return "至少使用一次魔法果冻的技能";
    case TaskType::UseNoSkill:
      return translation_.TURN_Language("本关不使用魔法果冻的技能完成关卡。");
    case TaskType::LowBarracks:
      return translation_.TURN_Language(fmt::format("本关“兵营”果冻的等级小于{}的情况下完成关卡。", record.para2));
    case TaskType::OnlyKind:
      return translation_.TURN_Language(fmt::format("只使用{}果冻的情况下完成关卡。", kind));
    case TaskType::FewJellies:
      return translation_.TURN_Language(fmt::format("本关蓝色果冻总数小于{}的情况下完成关卡。", record.para1));
    case TaskType::FewOfKind:
      return fmt::format("本关蓝色果冻总数小于{}的情况下完成关卡。", record.para2);
    case TaskType::FewEnemiesOfKind:
      return fmt::format("敌方{}果冻的等级小于{}的情况下完成关卡。", kind, record.para2);
    case TaskType::Win:
      break;
  }
  return translation_.TURN_Language("通过关卡");
}

}  // namespace wobble
