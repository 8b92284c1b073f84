#pragma once

// What lies over what on the battle layer.
namespace wobble::depth {

constexpr int kBackground = -3;
constexpr int kPlates = -2;  // Decorations and the HUD's plates: tinted by the colour picture.
constexpr int kGround = -1;  // The colour picture, then the marks on the ground.
constexpr int kBehindJellies = 0;
constexpr int kJellies = 1;
constexpr int kOverJellies = 2;
constexpr int kBalls = 3;
constexpr int kGuider = 10;
constexpr int kMenu = 11;
constexpr int kOverMenu = 12;
constexpr int kTip = 17;
constexpr int kBubble = 18;

}  // namespace wobble::depth
