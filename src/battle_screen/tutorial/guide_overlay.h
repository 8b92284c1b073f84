#pragma once

#include <string_view>
#include <vector>

#include "battle_screen/screen_state.h"

namespace wobble {

// The side of its subject on which the guider stands.
enum class GuiderSide { Left, Right };

// The sprites through which a lesson talks: the guider with its bubble, the mark (a finger in two rings), and tips.
class GuideOverlay {
 public:
  struct Opening {
    std::string_view prompt;
    double textWidth = 200;
    Vec2 guider;
    GuiderSide side = GuiderSide::Left;
    double bubbleHeight = kUsualBubbleHeight;
  };
  static constexpr double kUsualBubbleHeight = 0.25;  // As a scale of its picture.

  explicit GuideOverlay(const BattleScreenState& screen);
  GuideOverlay(const GuideOverlay&) = delete;
  GuideOverlay& operator=(const GuideOverlay&) = delete;

  // Places to point at.
  Vec2 centreOf(int jelly) const { return screen.battle.jelly(jelly).place; }
  Vec2 footOf(int jelly) const { return centreOf(jelly) - Vec2{0, 30}; }
  Vec2 placeOfButton(int tag) const { return screen.battleMenu.item(tag)->position(); }

  void open(const Opening& opening);
  void setPrompt(std::string_view chinese);
  // A new prompt, with a pop.
  void say(std::string_view chinese);
  void popBubble();
  void resizeBubble(double textWidth, double bubbleHeight);
  void faceGuider(GuiderSide side);
  void moveGuider(double seconds, Vec2 place);
  // With its bubble.
  void showGuider(bool shown);
  // Fades the bubble, the guider and the node that runs it, and then removes the guider.
  ActionPtr guiderExitAction();
  void guiderLeaves(double afterSeconds = 0);

  void mark(Vec2 place);
  // The rings are there at once, and the finger follows.
  void glideMark(double seconds, Vec2 place);
  // The rings travel with the finger.
  void sweepMark(double seconds, Vec2 from, Vec2 to);
  void hideMark();
  bool isMarkShown() const { return finger_ && finger_->isVisible(); }
  // Leads the mark to a place for as long as one is given, and then back.
  void divertMark(std::optional<Vec2> place);

  // Replaces the tip that is shown.
  void showTip(const std::string& picture, Vec2 place);
  // The place is that of its point. Unturned, the arrow points up.
  void pointArrow(Vec2 place, double degrees, Vec2 bob);
  void removeTip();
  // A node of the lesson's own, which goes when the overlay does.
  template <class T, class... Arguments>
  T& add(const Placement& placement, Arguments&&... arguments) {
    T& node = screen.layer.add<T>(placement, std::forward<Arguments>(arguments)...);
    nodes_.emplace_back(node);
    return node;
  }
  Sprite& addPicture(const Placement& placement, const std::string& picture);

  void removeAll();

  const BattleScreenState& screen;
  Handle<Sprite> arrow, tipImage;

 private:
  void addRings();
  void addGuider();
  void placeGuider(Vec2 place);
  void moveMark(double seconds, Vec2 place);
  void placeRings(Vec2 place);
  void showMark(bool shown);

  std::vector<Handle<Node>> nodes_;
  Handle<Node> rings_;
  Handle<Sprite> finger_, guider_, guiderEye_, guiderAntenna_, bubble_;
  Handle<Label> bubbleText_;
  GuiderSide side_ = GuiderSide::Left;
  Vec2 bubbleScale_;  // At rest.
  Vec2 markPlace_;
  std::optional<Vec2> diversion_;
};

// Fades a node in and out without end.
ActionPtr blink(double secondsEachWay);

}  // namespace wobble
