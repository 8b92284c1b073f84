/*
 * Shows the player's picture inside a border and moves both over the level icons, with the border
 * as a child that follows along.
 */
#include "map/avatar.h"

namespace wobble {
namespace {

constexpr double kLift = 140;
constexpr double kWalkSeconds = 1;
constexpr int kWalkTagBase = 10000;

}  // namespace

Avatar::Avatar(Director& director, const Services& services)
    : Sprite(director), services_(services), border_(add<Sprite>({}, REPATHENTITY + "touxiangKuang.png")) {
  border_.setScale({0.9, 1});
  showPicture(services.playerInfo.avatarPath());
}

void Avatar::showPicture(const std::optional<std::string>& file) {
  const std::optional<SpriteFrame> own = file ? director().pictures().tryLoad(*file) : std::nullopt;
  if (own) {
    setFrame(*own);
  } else {
    setPicture(REPATHENTITY + "default.png");
  }
  // The new picture may have another size, so the border is centred afresh each time.
  border_.setPosition(size().centre());
}

// walkTo(5) jumps to level 4 first, then walks for one second; onArrival runs after the move.
void Avatar::walkTo(int level, std::function<void()> onArrival) {
  standOn(level - 1);
  setTag(kWalkTagBase + level);
  runAction(sequence(moveTo(kWalkSeconds, placeOver(level)), call(std::move(onArrival))));
}

Vec2 Avatar::placeOver(int level) const {
  const Vec2 icon = services_.levels.all_levelMapIconPos(level).pos;
  // Icon positions count down from the screen's top, sprite positions up from its bottom.
  return {icon.x, services_.res.screenHeight - icon.y + kLift};
}

}  // namespace wobble
