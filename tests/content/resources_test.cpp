// All that the game can ask for is there and loads: what its sources name outright, and what it puts together from
// codes.

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "battle_screen/outfit_skin.h"
#include "battle_screen/skills.h"
#include "engine/layout_reader.h"
#include "host/mixer.h"
#include "map/preview_battle_box.h"
#include "support/process.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The first group of each match.
Names matchesIn(const std::string& text, const std::regex& pattern) {
  // Submatch 1 is the bracketed group, the default-made second iterator marks the end, and
  // building a set from the pair drops repeats.
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Reads each regular file below SOURCE_FOLDER and gathers what it finds into one set. The pattern
// needs a first group, since that is what matchesIn keeps; the text around the group only says
// where a name has to stand.
Names namedInSources(const std::string& pattern) {
  const std::regex wanted(pattern);
  // The dot stops at a line's end, so a cut takes just the rest of one line. Without it, a name
  // mentioned only in a comment would be asked for too.
  const std::regex comment("//.*");
  Names names;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
    if (file.is_regular_file()) names.merge(matchesIn(std::regex_replace(contentOf(file), comment, ""), wanted));
  }
  return names;
}

Names bakedPictures() {
  // Three fields to a line, the path first. The pattern takes in the line break, so a last line
  // without one would be left out.
  return matchesIn(contentOf(findResources() / "res/pictures.txt"), std::regex(R"((\S+) \S+ \S+\n)"));
}

Names framesOf(const std::string& list) {
  // Only keys ending in .png count, which passes over structural keys such as "frames".
  return matchesIn(contentOf(findResources() / list), std::regex(R"(<key>([^<]+\.png)</key>)"));
}

Names sheetLists() {
  return namedInSources(R"re(REPATHXG \+ "(\w+\.plist)")re");
}

// The part is in the sheet's own units and density is pixels per unit. The start is cut down to a
// whole pixel and the end is compared as a fraction, so half-covered pixels count: x 1.5 and width
// 2 at density 1 look at columns 1 to 3. An empty part is not painted.
bool isPainted(const Bitmap& bitmap, double density, Rect part) {
  for (int y = static_cast<int>(part.y * density); y < (part.y + part.height) * density; ++y) {
    for (int x = static_cast<int>(part.x * density); x < (part.x + part.width) * density; ++x) {
      if (bitmap.pixels.at(static_cast<size_t>(y) * bitmap.width + x).alpha > 0) return true;
    }
  }
  return false;
}

TEST(Resources, EveryPictureDecodesToItsListedShapeAndHasItsFellowsInTheOtherLanguages) {
  TestHost host({});
  PictureCatalogue& catalogue = host.headless.pictures;
  const Names baked = bakedPictures();
  ASSERT_FALSE(baked.empty());
  const std::regex language("_(en|zh|ko|ja)\\.");
  for (const std::string& path : baked) {
    SCOPED_TRACE(path);
    const std::optional<Bitmap> bitmap = catalogue.decode(path);
    ASSERT_TRUE(bitmap);
    const Size size = catalogue.sizeOf(path).value();
    // Pixels per unit must agree across and down, give or take one pixel of rounding on the
    // shorter side. A picture listed as 100 by 40 and decoded as 201 by 80 gives 2.01 and 2, well
    // within 1/40.
    EXPECT_NEAR(bitmap->width / size.width, bitmap->height / size.height, 1 / std::min(size.width, size.height));
    for (const std::string_view code : kLanguageCodes) {
      // A path without a language mark is left as it was by the replacement, so it finds itself
      // and passes.
      EXPECT_TRUE(baked.contains(std::regex_replace(path, language, fmt::format("_{}.", code)))) << code;
    }
  }
}

TEST(Resources, EveryFrameIsAPaintedPartOfItsSheet) {
  TestGame game;
  PictureCache& pictures = game.director().pictures();
  // Were the pattern to stop matching the sources, the loop below would run over nothing and pass;
  // this makes that a failure.
  ASSERT_FALSE(sheetLists().empty());
  for (const std::string& list : sheetLists()) {
    SCOPED_TRACE(list);
    const std::string sheet = REPATHXG + fs::path(list).replace_extension("png").string();
    pictures.addSheet(REPATHXG + list, sheet);
    const Bitmap bitmap = game.host().pictures.decode(sheet).value();
    // A frame's part is measured in the units of the loaded sheet, while the bitmap is in pixels,
    // so isPainted needs the ratio of the two widths.
    const double density = bitmap.width / pictures.load(sheet).part.width;
    const Names frames = framesOf(REPATHXG + list);
    EXPECT_FALSE(frames.empty());
    for (const std::string& name : frames) EXPECT_TRUE(isPainted(bitmap, density, pictures.frame(name).part)) << name;
  }
}

TEST(Resources, EveryPictureThatTheSourcesNameIsBaked) {
  Names known = bakedPictures();
  for (const std::string& list : sheetLists()) known.merge(framesOf(REPATHXG + list));
  // Sources put a folder constant before the name, which the patterns do not resolve, so a known
  // name that ends the same way is enough.
  const auto expectOneEndingIn = [&](const std::string& ending) {
    EXPECT_TRUE(std::ranges::any_of(known, [&](const std::string& name) { return name.ends_with(ending); })) << ending;
  };
  const Names plain = namedInSources(R"re("([\w/]+\.(png|jpg))")re");
  // These are named without language or extension. Only the English one is looked up here, as the
  // first test already holds each baked picture to its fellows.
  const Names worded = namedInSources(R"re(picture\(REPATH\w+ \+ "([\w/]+)"\))re");
  ASSERT_FALSE(plain.empty() || worded.empty());
  for (const std::string& name : plain) expectOneEndingIn(name);
  for (const std::string& name : worded) expectOneEndingIn(name + "_en.png");
}

TEST(Resources, EverySoundThatTheSourcesNamePlays) {
  // SDL reads this when its audio starts, so it has to be set before the mixer is made. The dummy
  // driver needs no sound device.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestHost host({});
  Mixer mixer(host.headless.files, host.headless.console);
  const Names sounds = namedInSources(R"re("(\w+\.mp3)")re");
  ASSERT_FALSE(sounds.empty());
  for (const std::string& name : sounds) mixer.playEffect(REPATHEF + name, false);  // Decodes it whole.
  EXPECT_THAT(host.headless.console.warnings, testing::IsEmpty());
}

// The first panel of that name below the node.
LayoutNode* findPanel(Node& node, std::string_view name) {
  // Goes depth first. A layout's own answer is final for its branch, even when it is null, and the
  // search then goes on with the next sibling.
  if (auto* layout = dynamic_cast<LayoutNode*>(&node)) return layout->find(name);
  for (const auto& child : node.children()) {
    if (LayoutNode* found = findPanel(*child, name)) return found;
  }
  return nullptr;
}

// A piece for each level after the first, and more beyond the last, which no level reaches.
TEST(Resources, TheMapsTrailHasEveryPieceFrom02To81) {
  TestGame game{{.record = {.current_level = levelsCount}, .signedIn = true}};
  game.openMap();
  LayoutNode* panel = findPanel(game.director().runningScene(), "Panel_23");
  ASSERT_NE(panel, nullptr);
  // Pieces 2 to 81 make 80, so with each of them found below, there is no room for a stray one.
  EXPECT_EQ(panel->children().size(), 80);
  for (int piece = 2; piece <= 81; ++piece) {
    SCOPED_TRACE(piece);
    const LayoutNode* node = panel->find(fmt::format("{:02}", piece));
    ASSERT_NE(node, nullptr);
    const bool isOnTheRoad = piece <= levelsCount;
    EXPECT_EQ(node->isVisible(), isOnTheRoad);
    EXPECT_EQ(game.director().pictures().nameOf(node->frame()),
              isOnTheRoad ? fmt::format("mapLine/line/{:02}.png", piece) : "");
  }
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

TEST(Resources, EveryLevelAndItsPreviewOpenWithAllTheirPictures) {
  TestGame game{{.record = {.current_level = levelsCount}, .signedIn = true}};
  for (int level = 1; level <= levelsCount; ++level) {
    SCOPED_TRACE(level);
    // Set anew in each round, so that no level depends on the energy that earlier ones left.
    game.record().Energy = kBaseEnergyCap;
    game.enterLevel(level);
    PreviewBattleBox::entry(game.services(), game.main().battleState());
    game.wait(1);
    const LevelLayout& layout = game.main().battleState().gameBattleInfoTable.value();
    EXPECT_TRUE(layout.isPlayable() && layout.skippedEntries == 0);
    for (Jelly* jelly : game.battle()->all_JellyArray) {
      // The destroyed look would not come up by merely opening the level, so it is forced here for
      // its pictures to be asked for before the warnings are checked.
      if (jelly->isBoss()) jelly->becomeDestroyedBoss();
    }
    ASSERT_THAT(game.warnings(), testing::IsEmpty());
    game.restart();
  }
}

// Every level, both caps, and idle eyes for long enough to have looked every way.
void showEveryLook(TestBattle& game, Jelly& jelly) {
  constexpr int kIdleCycles = 1000;
  // Counts down with the exit in the body, so that the jelly is left at level 1 and not at 0. A
  // top level of 3 gives 3, 2, 1.
  for (jelly.level = topLevelOf(jelly.jellyType);; --jelly.level) {
    // Normal comes last, so each level ends without a cap and the idling below starts from a plain
    // jelly.
    for (const MagicStatus status : {MagicStatus::Frozen, MagicStatus::Infected, MagicStatus::Normal}) {
      jelly.magicStatus = status;
      jelly.redraw();
    }
    if (jelly.level == 1) break;
  }
  for (int cycle = 0; cycle < kIdleCycles; ++cycle) jelly.eyes()->idle(game.services().random);
}

TEST(Resources, EveryJellyHasEveryLookOnEverySide) {
  for (const Side side : {Side::Blue, Side::Red, Side::Green, Side::Black, Side::Yellow, Side::Grey}) {
    SCOPED_TRACE(digitsOf(side));
    const auto piece = [side](int kind) {
      // The name is put together from the side's digits, the kind and a closing 1, and the kind
      // also sets the place: kind 3 stands at x 600, clear of its neighbours at 400 and 800.
      return Piece{fmt::format("j{}{}1", digitsOf(side), kind), {200.0 * kind, 320}, 200};
    };
    TestBattle game{{.field = {piece(1), piece(2), piece(3), piece(4), {"j121", {100, 150}, 200}, kIdleEnemy}}};
    game.awaitCycles(3);  // An overfull jelly spills.
    if (side != Side::Grey) game.land(0, 4, 1);
    for (int index = 0; index < 4; ++index) showEveryLook(game, game.jelly(index));
    for (const Skill skill : kSkills) castSkill(game.rules(), skill, game.jelly(2), game.jelly(1));
    // Starts at 1, so the outfit with the value 0 is not put on.
    for (int outfit = 1; outfit < clothingTypeCount; ++outfit)
      addOutfitSkin(game.jelly(0), static_cast<Outfit>(outfit));
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
  }
}

TEST(Resources, EveryButtonBarAndRingOfTheBattleIsThere) {
  TestBattle game{
      {.field = {{"j133", {200, 320}, 100}, {"j141", {500, 320}, 0}, {"j141", {800, 320}, 50}, kIdleEnemy}}};
  for (const int index : {1, 2}) {
    game.tapJelly(index);
    game.wait(1);
    game.tap({568, 20});
  }
  for (const Skill skill : kSkills) {
    game.jelly(0).charge.start(skill, 0.5);
    game.wait(2);
    // The next skill starts on the same jelly, so a charge that is not ready after the wait ends
    // the test here and is not silently replaced.
    ASSERT_TRUE(game.jelly(0).charge.isReady());
  }
  for (const PropKind prop : kTimedProps) {
    game.rules().prop.take(prop);
    game.awaitCycles(2);
  }
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace wobble
