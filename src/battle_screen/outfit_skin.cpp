/*
 * Puts the picture of an outfit on a jelly, as a child placed in the jelly's own space. A table
 * gives the offset for the outfit and the jelly's kind, together with scale and depth.
 */
#include "battle_screen/outfit_skin.h"

#include "battle/tags.h"

namespace wobble {
namespace {

constexpr double kHead = 1, kMiddle = 0.5;

struct Fitting {
  double height;                // The share of the jelly's height that the offsets start from.
  std::array<Vec2, 4> offsets;  // For a barrack, a guard, a magic and an evolution jelly.
  Vec2 scale{1, 1};
  int depth = 20;
};

// Outfit 1 reads the first row, and the jelly's kind picks the column. On a barrack jelly 100 wide
// and 80 high, outfit 2 sits at x 50 and y 80 - 25 = 55.
constexpr std::array<Fitting, 11> kFittings{{
    {kHead, {{{-5, -45}, {-5, -30}, {-5, -25}, {-5, -5}}}, {0.8, 0.7}},
    {kHead, {{{0, -25}, {0, -25}, {0, -5}, {0, 10}}}},
    {kHead, {{{0, -25}, {0, -25}, {0, -5}, {0, 10}}}},
    {kHead, {{{0, -40}, {0, -25}, {0, -5}, {0, 0}}}, {0.8, 0.8}},
    {kMiddle, {{{0, 0}, {0, 0}, {0, 0}, {0, 5}}}},
    {kHead, {{{-2, -50}, {-2, -44}, {-2, -33}, {-2, -11}}}},
    {kMiddle, {{{0, 0}, {0, 0}, {0, 0}, {0, 5}}}, {1.2, 1.2}, -2},
    {kMiddle, {{{0, -33}, {1, -27}, {0, -18}, {1, -17}}}, {1, 1.1}},
    {kHead, {{{0, -35}, {0, -35}, {0, -15}, {0, 0}}}},
    {kHead, {{{0, -30}, {0, -30}, {0, -10}, {0, 5}}}},
    {kHead, {{{0, -40}, {0, -35}, {0, -20}, {0, -3}}}},
}};

}  // namespace

Sprite& addOutfitSkin(Jelly& jelly, Outfit outfit) {
  // Both enums count from 1 here. A value outside the table makes at() throw.
  const Fitting& fitting = kFittings.at(static_cast<size_t>(outfit) - 1);
  const Vec2 place = Vec2{jelly.size().width / 2, jelly.size().height * fitting.height} +
                     fitting.offsets.at(static_cast<size_t>(jelly.jellyType) - 1);
  auto& skin = jelly.add<Sprite>({.at = place, .depth = fitting.depth, .tag = tag::kOutfit + jelly.jellyIndex},
                                 REPATHENTITY + "clothing/skin" + digitsOf(outfit) + ".png");
  // This one pairing is narrower than its row says, and its height still comes from the row.
  const bool isTakenIn = outfit == Outfit::ShadowAssassin && jelly.jellyType == Kind::Evolution;
  skin.setScale({isTakenIn ? 0.92 : fitting.scale.x, fitting.scale.y});
  return skin;
}

}  // namespace wobble
