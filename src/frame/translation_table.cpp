// A row for each text: Chinese, which is the key, then English, Korean and Japanese.
//
// The words that recur:
//   果冻 jelly 젤리 ゼリー      兵营 Barracks 병영 兵舎    守卫 Guard 가드 ガード
//   魔法 Magic 마법 魔法        进化 Evolution 진화 進化   关卡 stage 스테이지 ステージ
//   技能 skill 스킬 スキル      冰结 Freeze 빙결 氷結      感染 Infect 감염 感染

#include <fmt/format.h>

#include "frame/translation.h"

namespace wobble {
namespace {

using Row = std::array<const char*, kLanguageCodes.size()>;

constexpr std::initializer_list<Row> kTexts{
    // Tasks.
    {"通过关卡", "Clear the stage.", "스테이지 클리어", "ステージをクリアすること。"},
    {"本关不使用魔法果冻的技能完成关卡。", "Clear the stage without using any Magic jelly skills.",
     "마법 젤리의 스킬을 쓰지 않고 클리어", "魔法ゼリーのスキルを使わずにクリアすること。"},
    {"只使用兵营果冻的情况下完成关卡。", "Clear the stage using only Barracks jellies.", "병영 젤리만 사용해서 클리어",
     "兵舎ゼリーだけでクリアすること。"},
    {"只使用守卫果冻的情况下完成关卡。", "Clear the stage using only Guard jellies.", "가드 젤리만 사용해서 클리어",
     "ガードゼリーだけでクリアすること。"},
    {"只使用魔法果冻的情况下完成关卡。", "Clear the stage using only Magic jellies.", "마법 젤리만 사용해서 클리어",
     "魔法ゼリーだけでクリアすること。"},
    {"只使用进化果冻的情况下完成关卡。", "Clear the stage using only Evolution jellies.", "진화 젤리만 사용해서 클리어",
     "進化ゼリーだけでクリアすること。"},

    // The battle's attribute panel.
    {"生产力", "Output", "생산력", "生産力"},
    {"容量", "Capacity", "용량", "容量"},
    {"防御", "Defense", "방어", "防御"},
    {"速度", "Speed", "속도", "速度"},

    // The tutorial.

    // The pause box and its confirmations.

    // The task panel.

    // The victory and defeat boxes.

    // The sign-in calendar.

    // The wardrobe.

    // The map, settings and help.

    // What the rest of the boxes say.
};

// Each of these stands for a row with every number up to `kLargestNumber` in it.
constexpr int kLargestNumber = 15;
constexpr std::initializer_list<Row> kTextsWithNumber{
    {"本关“兵营”果冻的等级小于{}的情况下完成关卡。", "Clear the stage with your Barracks jellies below level {}.",
     "병영 젤리를 {}레벨 미만으로 유지하며 클리어", "兵舎ゼリーをレベル{}未満に保ってクリアすること。"},
    {"本关蓝色果冻总数小于{}的情况下完成关卡。", "Clear the stage while keeping fewer than {} blue jellies.",
     "파란 젤리를 {}개 미만으로 유지하며 클리어", "青いゼリーを{}体未満に保ってクリアすること。"},
};

}  // namespace

std::vector<TextRow> makeTranslationTable() {
  std::vector<TextRow> table;
  for (const auto& [zh, en, ko, ja] : kTexts) table.push_back({zh, en, ko, ja});
  for (const auto& [zh, en, ko, ja] : kTextsWithNumber) {
    for (int number = 0; number <= kLargestNumber; ++number) {
      const auto filled = [number](const char* pattern) { return fmt::format(fmt::runtime(pattern), number); };
      table.push_back({filled(zh), filled(en), filled(ko), filled(ja)});
    }
  }
  return table;
}

}  // namespace wobble
