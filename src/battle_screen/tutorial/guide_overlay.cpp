/*
 * Draws and moves the sprites with which a lesson talks to the player. Nodes are made through add,
 * which puts them on the battle layer and keeps a handle for removeAll. The guider, its bubble and
 * the bubble's text are separate nodes, so placing, moving, showing and fading have to treat the
 * three together. The mark is a finger and a pair of rings that share a target, and markPlace_
 * remembers it while divertMark leads them elsewhere. A lesson calls open before it lets the
 * guider speak, since that sets the text, size, side and place.
 */
#include "battle_screen/tutorial/guide_overlay.h"

#include <algorithm>
#include <utility>

#include "battle/depths.h"
#include "battle/tags.h"

namespace wobble {
namespace {

constexpr double kBubbleWidth = 0.4;  // As a scale of its picture.
constexpr double kTextHeight = 105;   // In a bubble of the usual height.
constexpr double kRingsWidest = 1.2;  // As a scale of their picture.
constexpr double kExitSeconds = 1.5;
constexpr double kDiversionSeconds = 0.3;
constexpr int kEyeTag = 3, kAntennaTag = 4;

// From the guider to the top of the bubble and to the middle of the text.
struct SpeechOffsets {
  Vec2 bubble, text;
};
constexpr SpeechOffsets kWideSpeech{{20, 250}, {20, 180}}, kCloseSpeech{{10, 250}, {15, 180}};

ActionPtr flip(const Node& node, const char* first, const char* second, double secondsEach, int loops) {
  PictureCache& pictures = node.director().pictures();
  return animate({{pictures.load(REPATHENTITY + first), pictures.load(REPATHENTITY + second)}, secondsEach, loops});
}

// Ends at the given rest scale, so repeated pops do not add up. For a bubble at rest at (0.4,
// 0.25) the squeeze goes to (0.36, 0.2625).
ActionPtr squash(Vec2 rest) {
  return sequence(scaleTo(0.6, {0.9 * rest.x, 1.05 * rest.y}, ease::elasticIn), scaleTo(0.6, rest, ease::elasticOut));
}

}  // namespace

ActionPtr blink(double secondsEachWay) {
  return repeatForever(sequence(fadeIn(secondsEachWay), fadeOut(secondsEachWay)));
}

GuideOverlay::GuideOverlay(const BattleScreenState& screen) : screen(screen) {
  addRings();
  arrow = addPicture({.depth = depth::kBubble, .visible = false}, REPATHENTITY + "arrow.png");
  addGuider();
  finger_ = addPicture({.depth = depth::kOverMenu, .tag = tag::kGuideFinger}, REPATHENTITY + "guideFinger1.png");
  // Puts the node's position at the fingertip, so a place given to the finger is the place it
  // points at.
  finger_->setAnchor({0.1, 0.9});
  hideMark();
}

void GuideOverlay::addRings() {
  rings_ = add<Node>({.depth = depth::kOverMenu});
  // Both rings grow by 1.5 a second on average, 1.2 in 0.8 seconds and 0.6 in 0.4, so the second
  // runs two rounds to one of the first. The pulse scales the two sprites, which leaves the scale
  // of their parent free for placeRings.
  for (const auto& [smallest, seconds] : {std::pair{0.0, 0.8}, {0.6, 0.4}}) {
    rings_->add<Sprite>({.scale = smallest}, REPATHENTITY + "guideFrame.png")
        .runAction(repeatForever(sequence(scaleTo(seconds, kRingsWidest), scaleTo(0, smallest))));
  }
}

void GuideOverlay::addGuider() {
  guider_ = addPicture({.depth = depth::kGuider, .tag = tag::kGuider}, REPATHENTITY + "guider.png");
  // Eye and antenna are children of the guider and travel with it, unlike the bubble and its text.
  guiderEye_ = guider_->add<Sprite>({.tag = kEyeTag}, REPATHENTITY + "guider_openeye.png");
  // Three rounds of two pictures at 0.2 seconds take 1.2 seconds, and with the pause the blinking
  // repeats every 3.2.
  guiderEye_->runAction(
      repeatForever(sequence(flip(*guider_, "guider_closeeye.png", "guider_openeye.png", 0.2, 3), delay(2))));
  guiderAntenna_ = guider_->add<Sprite>({.depth = 11, .tag = kAntennaTag}, REPATHENTITY + "guider_ding.png");
  // Anchored at its foot, the antenna stretches upward and stays on the head.
  guiderAntenna_->setAnchor({0.5, 0});
  guiderAntenna_->runAction(repeatForever(sequence(scaleTo(1, {1, 1.2}), scaleTo(1, {1, 0.9}))));

  bubble_ = addPicture({.depth = depth::kBubble}, REPATHBJ + "guideBG.png");
  bubble_->setAnchor({0.5, 1});
  bubbleText_ =
      add<Label>({.depth = depth::kBubble, .tag = tag::kBubbleText}, "", gameFont(26, {0, 0, 0}, {}, Align::Left));
}

Sprite& GuideOverlay::addPicture(const Placement& placement, const std::string& picture) {
  return add<Sprite>(placement, picture);
}

void GuideOverlay::removeAll() {
  for (const Handle<Node>& node : nodes_) node.remove();
}

void GuideOverlay::open(const Opening& opening) {
  setPrompt(opening.prompt);
  resizeBubble(opening.textWidth, opening.bubbleHeight);
  // The side has to be set before the guider is placed, because placeGuider picks the speech
  // offsets by it.
  faceGuider(opening.side);
  placeGuider(opening.guider);
}

void GuideOverlay::setPrompt(std::string_view chinese) {
  bubbleText_->setText(screen.services.TURN_Language(chinese));
}

void GuideOverlay::say(std::string_view chinese) {
  setPrompt(chinese);
  popBubble();
}

void GuideOverlay::popBubble() {
  // Bubble and text rest at different scales: the bubble at the one resizeBubble stored, the text
  // at 1.
  bubble_->runAction(squash(bubbleScale_));
  bubbleText_->runAction(squash({1, 1}));
}

// The bubble hangs from its top, so the text's box keeps its top too and grows downward with it.
void GuideOverlay::resizeBubble(double textWidth, double bubbleHeight) {
  const double tallness = bubbleHeight / kUsualBubbleHeight;
  bubbleText_->setBox({textWidth, kTextHeight * tallness});
  // At the usual height the box is 105 high with its anchor at 0.5, so its top is 52.5 above the
  // position. At twice that height the box is 210 and the anchor 0.75, which again leaves 52.5
  // above.
  bubbleText_->setAnchor({0.5, 1 - 0.5 / tallness});
  bubbleScale_ = {kBubbleWidth, bubbleHeight};
  bubble_->setScale(bubbleScale_);
}

void GuideOverlay::placeGuider(Vec2 place) {
  const SpeechOffsets offsets = side_ == GuiderSide::Left ? kWideSpeech : kCloseSpeech;
  guider_->setPosition(place);
  bubble_->setPosition(place + offsets.bubble);
  bubbleText_->setPosition(place + offsets.text);
}

void GuideOverlay::moveGuider(double seconds, Vec2 place) {
  const SpeechOffsets offsets = side_ == GuiderSide::Left ? kCloseSpeech : kWideSpeech;
  // The three moves share their time and easing, so guider, bubble and text set off and arrive
  // together.
  guider_->runAction(moveTo(seconds, place, ease::exponentialOut));
  bubble_->runAction(moveTo(seconds, place + offsets.bubble, ease::exponentialOut));
  bubbleText_->runAction(moveTo(seconds, place + offsets.text, ease::exponentialOut));
}

// The body is drawn for the right side, and everything else for the left.
void GuideOverlay::faceGuider(GuiderSide side) {
  // Kept for placeGuider and moveGuider, which choose their offsets by it.
  side_ = side;
  const bool isRight = side == GuiderSide::Right;
  guider_->setMirrored(!isRight);
  for (const Handle<Sprite>& part : {guiderEye_, guiderAntenna_, bubble_}) part->setMirrored(isRight);
  const auto [width, height] = guider_->size();
  // The parts are placed anew for the side: on a guider 90 wide the eye is at x 30 for the right
  // and 60 for the left.
  guiderEye_->setPosition({width * (isRight ? 1 : 2) / 3, height / 3 + 10});
  guiderAntenna_->setPosition({width / 2 + (isRight ? -15 : 15), height - 12});
}

void GuideOverlay::showGuider(bool shown) {
  guider_->setVisible(shown);
  bubble_->setVisible(shown);
  bubbleText_->setVisible(shown);
}

ActionPtr GuideOverlay::guiderExitAction() {
  const auto fadeSpeech = [this] {
    bubble_->runAction(fadeOut(kExitSeconds));
    bubbleText_->runAction(fadeOut(kExitSeconds));
  };
  // The speech fades alongside for the same time, so the guider is removed when that is over. The
  // calls reach back into the overlay, which must outlive the action.
  return sequence(call(fadeSpeech), fadeOut(kExitSeconds), call([this] { guider_.remove(); }));
}

void GuideOverlay::guiderLeaves(double afterSeconds) {
  guider_->runAction(sequence(delay(afterSeconds), guiderExitAction()));
}

void GuideOverlay::mark(Vec2 place) {
  // Set directly, so the finger starts from here even if it was elsewhere before.
  finger_->setPosition(place);
  glideMark(0, place);
}

void GuideOverlay::glideMark(double seconds, Vec2 place) {
  markPlace_ = place;
  // A new target ends a diversion, so the next divertMark call with a place counts as a change
  // again.
  diversion_.reset();
  moveMark(seconds, place);
  showMark(true);
}

void GuideOverlay::sweepMark(double seconds, Vec2 from, Vec2 to) {
  mark(from);
  glideMark(seconds, to);
  // glideMark has already put the rings at the far end. They are brought back to the start and
  // then sent along in the finger's time, keeping the scale that suits the start.
  placeRings(from);
  rings_->runAction(moveTo(seconds, to));
}

void GuideOverlay::divertMark(std::optional<Vec2> place) {
  // Moves the mark only when the place differs from the last one, so repeating the same place does
  // not restart the glide. An empty place after a diversion leads back to markPlace_.
  if (std::exchange(diversion_, place) != place) moveMark(kDiversionSeconds, place.value_or(markPlace_));
}

// A glide that is still under way would carry the finger off again, so the finger starts afresh. The hand hangs below
// its fingertip, so near the bottom edge it is turned to point down from above and stays in sight.
void GuideOverlay::moveMark(double seconds, Vec2 place) {
  constexpr double kPointingDown = -90;
  placeRings(place);
  // With the anchor at 0.9, a picture 100 high hangs 90 below the tip, so a place 60 above the
  // bottom edge gets the turned hand.
  const double handBelowTip = finger_->size().height * finger_->anchor().y;
  finger_->setRotation(place.y - screen.bottom() < handBelowTip ? kPointingDown : 0);
  finger_->stopAllActions();
  // Stopping the actions also ended the change of pictures, so it is started again beside the
  // move.
  finger_->runAction(repeatForever(flip(*finger_, "guideFinger2.png", "guideFinger1.png", 0.4, 1)));
  finger_->runAction(moveTo(seconds, place));
}

// Near the bottom edge, as on the prop buttons, the rings grow less wide so that they stay in sight.
void GuideOverlay::placeRings(Vec2 place) {
  const double widestReach = rings_->children().front()->size().height * kRingsWidest / 2;
  rings_->stopAllActions();
  rings_->setPosition(place);
  // For a picture 100 high the widest reach is 60: a place 45 above the edge gives 0.75, one 10
  // above it the floor of 0.5, and from 60 upward the rings keep full size.
  rings_->setScale(std::clamp((place.y - screen.bottom()) / widestReach, 0.5, 1.0));
}

void GuideOverlay::hideMark() {
  showMark(false);
}

void GuideOverlay::showMark(bool shown) {
  finger_->setVisible(shown);
  rings_->setVisible(shown);
}

void GuideOverlay::showTip(const std::string& picture, Vec2 place) {
  tipImage.remove();
  tipImage = addPicture({.at = place, .depth = depth::kTip, .tag = tag::kTipImage}, picture);
}

void GuideOverlay::pointArrow(Vec2 place, double degrees, Vec2 bob) {
  // An earlier bob would otherwise go on and add to the new one.
  arrow->stopAllActions();
  arrow->setVisible(true);
  arrow->setPosition(place);
  arrow->setRotation(degrees);
  // The way back undoes the way out, so the arrow keeps swinging from the same place.
  arrow->runAction(repeatForever(sequence(moveBy(0.3, bob), moveBy(0.3, bob * -1))));
}

void GuideOverlay::removeTip() {
  tipImage.remove();
  // Removes the arrow and does not just hide it. pointArrow uses the one made in the constructor,
  // so it has to be called before this.
  arrow.remove();
}

}  // namespace wobble
