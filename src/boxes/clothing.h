#pragma once

#include <array>

#include "frame/goods.h"

namespace wobble {

// What the wardrobe says of an outfit, in Chinese, and what it costs in gold.
struct ClothingEntry {
  const char* outfitName = "";
  const char* effectText = "";
  Amount price = 0;
};

// By the outfit's number.
inline constexpr std::array<ClothingEntry, 13> kClothing{{
    {},
    {"如果我是DJ", "魔法果冻蓄力技能时间降低30%", 880},
    {"冰雪女王", "“兵营”果冻免疫冰结技能", 1660},
    {"魔法使", "魔法果冻释放技能消耗降低30%", 1190},
    {"皇家守卫", "守卫果冻的防御值+1", 1190},
    {"天使守护", "所有果冻的防御值+0.5", 1190},
    {"海盗船长", "守卫果冻的攻击力+1", 880},
    {"狂热精灵", "“兵营”果冻的生产力+0.2", 1190},
    {"暗影刺客", "所有果冻的移动速度+10", 880},
    {"西部牛仔", "所有果冻升级消耗降低20%", 1190},
    {"魔术师", "所有果冻容量+10", 880},
    {"果冻医师", "魔法果冻免疫感染技能", 1190},
    {},
}};

inline const ClothingEntry& clothingOf(Outfit outfit) {
  return kClothing.at(static_cast<size_t>(outfit));
}

}  // namespace wobble
