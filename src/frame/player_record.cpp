/*
 * Answers what the player owns, is offered or can still claim, and changes stock and outfits. The
 * changes are made in memory only, so a caller that wants them kept has to save the record
 * afterwards.
 */
#include "frame/player_record.h"

#include <algorithm>

namespace wobble {
namespace {

Amount PlayerRecord::*stockField(PropKind prop) {
  // Must keep the order of `PropKind`, whose value is the index.
  constexpr std::array kFields{&PlayerRecord::speedUpCount, &PlayerRecord::growthSubstanceCount,
                               &PlayerRecord::strengthenCount, &PlayerRecord::meihuoCount};
  return kFields.at(static_cast<size_t>(prop));
}

size_t placeOf(Outfit outfit) {
  // `Dj` is 1 and takes place 0. `None` has no place, as 0 - 1 wraps to the largest `size_t`, so
  // `owns` and `isOffered` answer for it first.
  return static_cast<size_t>(outfit) - 1;
}

}  // namespace

bool PlayerRecord::isSignInRewardWaiting() const {
  for (int day = 1; day <= qinadao.count; ++day) {
    if (!isDayClaimed(day)) return true;
  }
  return false;
}

Amount& PlayerRecord::stock(PropKind prop) {
  return this->*stockField(prop);
}

Amount PlayerRecord::stock(PropKind prop) const {
  return this->*stockField(prop);
}

void PlayerRecord::grant(const Reward& reward) {
  Energy += reward.tili;
  goldCount += reward.jinbi;
  speedUpCount += reward.jiasu;
  growthSubstanceCount += reward.xingfen;
  strengthenCount += reward.jiaqiang;
  meihuoCount += reward.meihuo;
}

bool PlayerRecord::owns(Outfit outfit) const {
  return outfit == Outfit::None || gotClothing.at(placeOf(outfit));
}

bool PlayerRecord::isOffered(Outfit outfit) const {
  return outfit == Outfit::None || openClothing.at(placeOf(outfit));
}

void PlayerRecord::addOutfit(Outfit outfit) {
  gotClothing.at(placeOf(outfit)) = true;
}

bool isSafeUserId(std::string_view id) {
  constexpr size_t kLongest = 64;
  // Plain ranges keep the test to ASCII whatever the locale. An accepted id has no dot or slash,
  // which matters where a user id becomes a file name.
  return !id.empty() && id.size() <= kLongest && std::ranges::all_of(id, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
  });
}

}  // namespace wobble
