// The shipped layouts and the catalogue against the rules that every level keeps.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "battle/game_battle_scene.h"
#include "battle/tags.h"
#include "boxes/clothing.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Entries = std::vector<BattleInfoEntry>;
using Type = BattleInfoEntry::Type;

// One level with its catalogue record and its layout. The two lists are copies of the layout's
// entries sorted by type, and entries of any other type stay in the layout alone.
struct Level {
  int number;
  LevelRecord record;
  LevelLayout layout;
  Entries jellies, obstacles;
};

// Evolution is not among these, which is why isRealConstraint counts it separately.
bool isSpecial(const BattleInfoEntry& jelly) {
  return jelly.kind == Kind::Guard || jelly.kind == Kind::Magic;
}

// Loads each level once and offers loops that name the level, and the jelly if there is one, in a
// failure. GoogleTest builds a new fixture for each test, so no test sees changes made by another.
class ShippedLayouts : public testing::Test {
 protected:
  ShippedLayouts() {
    for (int number = 1; number <= levelsCount; ++number) {
      // The reference holds until the next emplace_back, which may move the vector, so it is used
      // within this round alone. Levels are added in order from 1, which puts level n at index n -
      // 1.
      Level& level = levels.emplace_back(
          Level{number, game.services().levels.all_levelMapData(number), readLevelLayout(game.host().files, number)});
      for (const BattleInfoEntry& entry : level.layout.entries) {
        if (entry.type == Type::Jelly) level.jellies.push_back(entry);
        if (entry.type == Type::Obstacle) level.obstacles.push_back(entry);
      }
    }
  }

  void forEachLevel(const std::function<void(const Level&)>& check) const {
    for (const Level& level : levels) {
      SCOPED_TRACE(fmt::format("level {}", level.number));
      check(level);
    }
  }

  void forEachJelly(const std::function<void(const Level&, const BattleInfoEntry&)>& check) const {
    forEachLevel([&](const Level& level) {
      for (const BattleInfoEntry& jelly : level.jellies) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", jelly.code, jelly.pos.x, jelly.pos.y));
        // Passes the jelly as it lies in level.jellies, not a copy. The check for distances relies
        // on this to tell a jelly from its neighbours by address.
        check(level, jelly);
      }
    });
  }

  Footprint footprintOf(const BattleInfoEntry& entry, const Level& level) {
    // A picture that is not found gives a size of zero instead of stopping the test. The first
    // test of the fixture fails for such an entry.
    return {entry, level.number, game.host().pictures.sizeOf(entry.picture()).value_or(engine::Size{})};
  }

  TestGame game;
  std::vector<Level> levels;
};

TEST_F(ShippedLayouts, AreSoundAndHaveTheirLandsSizeOneStarAndTheirBosses) {
  // The least and the most jellies for each land, with the first land at index 0: a level in the
  // third land must have 8 to 14.
  constexpr std::array<std::pair<size_t, size_t>, 4> kJelliesByLand{{{2, 8}, {6, 11}, {8, 14}, {10, 15}}};
  const std::set bossLevels{18, 30, 43, 54, 66, 71, 76};
  forEachLevel([&](const Level& level) {
    EXPECT_TRUE(level.layout.isPlayable());
    EXPECT_EQ(level.layout.skippedEntries, 0);
    for (const BattleInfoEntry& entry : level.layout.entries) {
      EXPECT_TRUE(game.host().pictures.sizeOf(entry.picture())) << entry.code;
    }
    const auto [least, most] = kJelliesByLand.at(landOf(level.number) - 1);
    EXPECT_THAT(level.jellies.size(), AllOf(Ge(least), Le(most)));

    const auto count = [&level](auto matches) { return std::ranges::count_if(level.jellies, matches); };
    EXPECT_EQ(count(&BattleInfoEntry::star), 1);
    EXPECT_EQ(count([](const BattleInfoEntry& jelly) { return jelly.star && jelly.side == Side::Blue; }), 0);
    // Relies on the order of Kind: everything from FirstBoss onward is a boss.
    const auto isBoss = [](const BattleInfoEntry& jelly) { return jelly.kind >= Kind::FirstBoss; };
    // A set counts a number as 1 or 0, so this one line demands exactly one boss on the listed
    // levels and none on the others.
    EXPECT_EQ(count(isBoss), bossLevels.count(level.number));
    EXPECT_EQ(count([&](const BattleInfoEntry& jelly) {
                return isBoss(jelly) && (jelly.side == Side::Blue || jelly.side == Side::Grey);
              }),
              0);
    EXPECT_EQ(level.record.isBossLevel, bossLevels.contains(level.number));
    // Exactly one of the two flags must be set, so a level cannot be both kinds or neither.
    EXPECT_NE(level.record.isBossLevel, level.record.isOrdinaryLevel);
  });
}

TEST_F(ShippedLayouts, BringNothingBeforeItsLesson) {
  const std::map<Kind, int> lessons{{Kind::Guard, 9}, {Kind::Magic, 11}, {Kind::Evolution, 15}};
  forEachJelly([&](const Level& level, const BattleInfoEntry& jelly) {
    // A kind without a lesson falls back to level 1, which each level passes. A guard on level 8
    // would fail, as its lesson comes with level 9.
    EXPECT_GE(level.number, lessons.contains(jelly.kind) ? lessons.at(jelly.kind) : 1);
    EXPECT_GE(level.number, jelly.side == Side::Grey ? 6 : 1);
    EXPECT_GE(level.number, jelly.prop ? 17 : 1);
  });
}

TEST_F(ShippedLayouts, KeepJelliesApartOnTheFieldAndClearOfTheHudAndOfObstacles) {
  constexpr engine::Rect kField{90, 130, 956, 390};
  // The clock, the attribute panel, the props' badges, pause; select-all, the stars, the props' buttons.
  constexpr std::array<engine::Rect, 7> kHud{{{95, 530, 145, 110},
                                              {320, 570, 380, 70},
                                              {780, 580, 220, 60},
                                              {1050, 565, 86, 75},
                                              {30, 25, 100, 100},
                                              {215, 25, 125, 50},
                                              {735, 0, 401, 80}}};
  forEachJelly([&](const Level& level, const BattleInfoEntry& jelly) {
    const Footprint body = footprintOf(jelly, level);
    // The rule is for the centre alone, which must lie between x 90 and 1046 and y 130 and 520.
    // The body may reach beyond that.
    EXPECT_TRUE(kField.contains(body.centre));
    for (const BattleInfoEntry& other : level.jellies) {
      // A jelly is skipped when compared with itself, by address, since its distance of 0 would
      // fail.
      EXPECT_TRUE(&other == &jelly || (other.pos - jelly.pos).length() >= 150) << "too near " << other.code;
    }
    for (const engine::Rect& part : kHud) {
      // Clamping gives the point of the plate closest to the body's centre. For a centre at 200,
      // 500 and the clock's plate, x stays 200 and y becomes 530, so the distance is taken to the
      // plate's lower edge. A negative result counts as lying under the plate.
      const Vec2 nearest{std::clamp(body.centre.x, part.x, part.x + part.width),
                         std::clamp(body.centre.y, part.y, part.y + part.height)};
      EXPECT_GE(body.distanceTo(nearest), 0) << "under the HUD";
    }
    for (const BattleInfoEntry& obstacle : level.obstacles) {
      // Measured from the obstacle's footprint to the jelly's centre, so at least the jelly's
      // radius must remain: the two may touch but not overlap.
      EXPECT_GE(footprintOf(obstacle, level).distanceTo(body.centre), body.radius) << "in " << obstacle.code;
    }
  });
}

// The same places, mirrored or shifted, whoever stands on them.
bool hasSameShape(const Entries& one, const Entries& other) {
  // The mean of all places. Offsets from it do not change when the whole layout is shifted, so a
  // shift alone cannot hide a copy.
  const auto centreOf = [](const Entries& jellies) {
    Vec2 sum;
    for (const BattleInfoEntry& jelly : jellies) sum = sum + jelly.pos;
    return sum * (1.0 / static_cast<double>(jellies.size()));
  };
  return one.size() == other.size() &&
         std::ranges::any_of(std::array<Vec2, 4>{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}, [&](Vec2 mirror) {
           return std::ranges::all_of(one, [&](const BattleInfoEntry& jelly) {
             const Vec2 offset = jelly.pos - centreOf(one);
             // With centres at 400, 300 and 500, 320, a jelly at 300, 300 has the offset -100, 0.
             // Mirrored in x, its image is 600, 320, and a jelly at 620, 320 is a twin, being 20
             // away and so under 40.
             const Vec2 image = centreOf(other) + Vec2{offset.x * mirror.x, offset.y * mirror.y};
             return std::ranges::any_of(other, [image](const auto& twin) { return (twin.pos - image).length() < 40; });
           });
         });
}

// The same jellies, wherever they stand.
std::multiset<std::pair<std::string, double>> castOf(const Entries& jellies) {
  // A multiset ignores the order of the jellies but keeps repeated ones, so two equal jellies are
  // not the same cast as one.
  std::multiset<std::pair<std::string, double>> cast;
  for (const BattleInfoEntry& jelly : jellies) cast.emplace(jelly.code, jelly.startvalue);
  return cast;
}

TEST_F(ShippedLayouts, HoldNoCopyMirrorOrShuffleOfAnother) {
  forEachLevel([this](const Level& level) {
    // Takes the levels before this one, so each pair is compared once: level 3 meets 1 and 2, and
    // level 1 meets none. This needs the levels to lie in order of their numbers.
    for (const Level& earlier : std::span(levels).first(level.number - 1)) {
      EXPECT_FALSE(hasSameShape(level.jellies, earlier.jellies)) << "the places of level " << earlier.number;
      EXPECT_FALSE(castOf(level.jellies) == castOf(earlier.jellies)) << "the jellies of level " << earlier.number;
    }
  });
}

// Whether a player can both break the task and keep it.
bool isRealConstraint(const Level& level) {
  const auto count = [&level](auto matches) { return std::ranges::count_if(level.jellies, matches); };
  const auto evolutions = count([](const BattleInfoEntry& jelly) { return jelly.kind == Kind::Evolution; });
  const auto magic = count([](const BattleInfoEntry& jelly) { return jelly.kind == Kind::Magic; });
  const LevelRecord& record = level.record;
  switch (record.task_type) {
    case TaskType::WinInTime:
      return record.para1 > 0;
    case TaskType::UseNoSkill:
      // Without a magic or evolution jelly on the field the task could not be broken.
      return magic + evolutions > 0;
    case TaskType::LowBarracks:
      // The limit must leave room on both sides: at least 2, and no higher than a barrack can get.
      return record.para2 >= 2 && record.para2 <= topLevelOf(Kind::Barrack);
    case TaskType::OnlyKind:
      // Something special must be within reach, or the task could not be broken. Special jellies
      // may be grey alone, as one that belongs to a side from the start would already break it.
      return record.para1 == 1 && count(isSpecial) + evolutions > 0 &&
             count([](const BattleInfoEntry& jelly) { return isSpecial(jelly) && jelly.side != Side::Grey; }) == 0;
    case TaskType::FewJellies:
      // The limit must be above the number of blue jellies at the start and within the number of
      // jellies that are not bosses. With 3 blue among 8 such jellies, it may be 4 to 8.
      return record.para1 <= count([](const BattleInfoEntry& jelly) { return jelly.kind < Kind::FirstBoss; }) &&
             record.para1 > count([](const BattleInfoEntry& jelly) { return jelly.side == Side::Blue; });
    default:
      return false;  // The other tasks have no text but the Chinese.
  }
}

TEST_F(ShippedLayouts, HaveWellMixedTasksThatBindAndRewardsWorthAboutFourOutfits) {
  std::map<TaskType, int> tasks;
  Amount gold = 0;
  forEachLevel([&](const Level& level) {
    const Reward& reward = level.record.reward;
    // Each comparison adds 0 or 1, so this counts the kinds of prop and not their amounts. With
    // energy and gold, a reward then has one or two kinds.
    const int props = (reward.jiasu > 0) + (reward.xingfen > 0) + (reward.jiaqiang > 0) + (reward.meihuo > 0);
    EXPECT_THAT(props + (reward.tili > 0) + (reward.jinbi > 0), AllOf(Ge(1), Le(2)));
    EXPECT_GE(level.number, props > 0 ? 17 : 1);
    EXPECT_EQ(level.record.energyConsume, 1);
    EXPECT_GT(level.record.passTime, 0);
    // Win sets no constraint and would get false from isRealConstraint, so it is let through
    // first.
    EXPECT_TRUE(level.record.task_type == TaskType::Win || isRealConstraint(level));
    ++tasks[level.record.task_type];
    gold += reward.jinbi;
  });
  // Six is Win and the five tasks that isRealConstraint can accept. Each must occur, on at least 4
  // levels and on at most a third of them.
  EXPECT_THAT(tasks,
              AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, AllOf(Ge(4), Le(levelsCount / 3))))));
  // At the DJ outfit's price of 880, the lower bound comes to 3520 gold over all levels.
  EXPECT_THAT(gold, AllOf(Ge(4 * clothingOf(Outfit::Dj).price), Le(4 * clothingOf(Outfit::Sorcerer).price)));
}

// Each group is shown at once when its jelly is chosen.
void expectButtonsInSightAndApart(const GameBattleScene& battle, const Jelly& jelly) {
  const Node& menu = *battle.layer().childByTag(tag::kBattleMenu);
  const std::vector<std::vector<int>> groups{{tag::kUpgradeButton},
                                             {tag::kEvolveToBarrack, tag::kEvolveToMagic, tag::kEvolveToGuard},
                                             {tag::kChargeFreeze, tag::kChargeInfect, tag::kChargeControl}};
  for (const std::vector<int>& group : groups) {
    std::vector<Vec2> places;
    for (const int base : group) {
      // A button's tag is its base plus the index of its jelly. A jelly without that button is
      // passed over, and so are bosses.
      const Node* button = menu.childByTag(base + jelly.jellyIndex);
      if (button == nullptr || jelly.isBoss()) continue;
      const Vec2 place = button->position();
      // The position is in the menu's own coordinates, while the visible area is in those of the
      // screen, hence the conversion.
      EXPECT_TRUE(battle.director().visibleArea().contains(menu.toScreen().apply(place))) << "button " << button->tag();
      // Compared within the group alone, since buttons of different groups are not in view
      // together. Centres must be at least one button's width apart.
      for (const Vec2 other : places)
        EXPECT_GE((place - other).length(), button->size().width) << "button " << button->tag();
      places.push_back(place);
    }
  }
}

// The clock's plate in the top left corner of the field, which a button over a jelly below it would hide.
void expectClockInSight(const GameBattleScene& battle, const Jelly& jelly) {
  constexpr engine::Rect kClock{95, 530, 145, 110};
  const Node* button = battle.layer().childByTag(tag::kBattleMenu)->childByTag(tag::kUpgradeButton + jelly.jellyIndex);
  // A jelly without an upgrade button has nothing that could cover the clock, so it passes.
  EXPECT_TRUE(button == nullptr || !button->boundingBox().overlaps(kClock)) << "jelly " << jelly.jellyIndex;
}

TEST(LayoutsInBattle, EveryJellyReachesEveryOtherAndHasRoomForItsButtonsInAWideAndANarrowWindowClearOfTheClock) {
  for (const engine::Size window : {engine::Size{1136, 640}, {1024, 768}}) {
    // Each level costs one energy, and the whole run shares one game, so the stock must last
    // through all levels.
    TestGame game{{.record = {.Energy = 1000}, .size = window}};
    for (int level = 1; level <= levelsCount; ++level) {
      SCOPED_TRACE(fmt::format("level {}, {} wide", level, window.width));
      game.enterLevel(level);
      const GameBattleScene& battle = *game.main().battleState().battle;
      for (const Jelly* from : battle.all_JellyArray) {
        expectButtonsInSightAndApart(battle, *from);
        // The clock's rectangle is given for the field as it lies in the wide window, so the
        // narrow one is left out.
        if (window.width == 1136) expectClockInSight(battle, *from);
        // Goes through both directions of each pair, so a way from one jelly to another does not
        // stand in for the way back.
        for (const Jelly* to : battle.all_JellyArray) {
          EXPECT_TRUE(from == to || !battle.wayBetween(*from, *to).empty())
              << from->jellyIndex << " to " << to->jellyIndex;
        }
      }
      EXPECT_THAT(game.warnings(), testing::IsEmpty());
      // Leaves the battle before the next level is entered. The reference to it and the jelly
      // pointers are not used past this point.
      game.restart();
    }
  }
}

}  // namespace
}  // namespace wobble
