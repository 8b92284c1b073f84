/*
 * Implements timed changes to a node and the ways to combine them. start prepares an action, and
 * advance feeds it time: it returns nothing while the action still runs, and the unused seconds
 * once it has finished. Sequence and Repeat pass those seconds on to the next step or round, so
 * long chains do not lose time at the joints. The simple actions are all Tweens that differ in
 * what they note at the start and what they set from it.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr int kForever = -1;

// Notes something of the node when it starts, then sets the node's state from that and from how far it has come.
template <class Note, class Apply>
class Tween final : public Action {
 public:
  Tween(double seconds, Easing easing, Note note, Apply apply)
      : seconds_(seconds), easing_(easing), note_(std::move(note)), apply_(std::move(apply)) {}

  // Starting again resets the clock and takes a fresh note, which is what lets Repeat reuse the
  // same object.
  void start(Node& node) override {
    elapsed_ = 0;
    from_ = note_(node);
  }

  std::optional<double> advance(Node& node, double seconds, const bool& /*stopped*/) override {
    elapsed_ += seconds;
    // The tolerance keeps rounding from costing an extra step. The last call passes exactly 1
    // instead of asking the easing, and a tween of zero seconds finishes here without dividing by
    // zero.
    const bool finished = elapsed_ >= seconds_ - kTimeTolerance;
    // This may run a callback or remove the node, and members are read afterwards, so the action
    // has to stay alive until advance returns.
    apply_(node, from_, finished ? 1 : easing_(elapsed_ / seconds_));
    if (!finished) return std::nullopt;
    // A 0.3 second tween that has reached 0.35 hands back 0.05. Finishing within the tolerance
    // would give a value just below zero, hence the max.
    return std::max(0.0, elapsed_ - seconds_);
  }

 private:
  double seconds_;
  double elapsed_ = 0;
  Easing easing_;
  Note note_;
  Apply apply_;
  std::invoke_result_t<Note, Node&> from_{};
};

template <class Note, class Apply>
ActionPtr tween(double seconds, Easing easing, Note note, Apply apply) {
  return std::make_unique<Tween<Note, Apply>>(seconds, easing, std::move(note), std::move(apply));
}

// An action that does not depend on the state in which it finds the node.
template <class Apply>
ActionPtr timed(double seconds, Apply apply) {
  // The noted 0 is a placeholder that the wrapper drops.
  return tween(
      seconds, ease::linear, [](Node&) { return 0; },
      [apply = std::move(apply)](Node& node, int, double t) { apply(node, t); });
}

template <class T>
T mix(T from, T to, double t) {
  // Returning the target itself makes the end exact, free of rounding in the sum.
  return t == 1 ? to : from + (to - from) * t;
}

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

  void start(Node& node) override { enter(node, 0); }

  std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
    // Steps that take no time run within the same call: with 0.6 seconds, a delay of 0.5 ends and
    // the call after it runs at once. An empty sequence returns all its time.
    while (current_ < steps_.size()) {
      const std::optional<double> left = steps_[current_]->advance(node, seconds, stopped);
      // stopped is a reference, so a change made during the step is seen here, before the next
      // step would start on the node.
      if (!left || stopped) return std::nullopt;
      seconds = *left;
      // The next step starts only now, so it notes the state that the previous one left behind.
      enter(node, current_ + 1);
    }
    return seconds;
  }

 private:
  void enter(Node& node, size_t step) {
    current_ = step;
    if (step < steps_.size()) steps_[step]->start(node);
  }

  std::vector<ActionPtr> steps_;
  size_t current_ = 0;
};

class Together final : public Action {
 public:
  explicit Together(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

  void start(Node& node) override {
    finished_.assign(parts_.size(), false);
    for (const ActionPtr& part : parts_) part->start(node);
  }

  std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
    // The group ends with its slowest part, so the smallest remainder counts: parts of 0.01 and
    // 0.2 seconds given 0.25 leave 0.05. Parts that ended in an earlier call are skipped and do
    // not count.
    double leastLeft = seconds;
    for (size_t i = 0; i < parts_.size() && !stopped; ++i) {
      if (finished_[i]) continue;
      const std::optional<double> left = parts_[i]->advance(node, seconds, stopped);
      finished_[i] = left.has_value();
      leastLeft = std::min(leastLeft, left.value_or(0));
    }
    if (std::find(finished_.begin(), finished_.end(), false) != finished_.end()) return std::nullopt;
    return leastLeft;
  }

 private:
  std::vector<ActionPtr> parts_;
  std::vector<bool> finished_;
};

class Repeat final : public Action {
 public:
  Repeat(int times, ActionPtr action) : times_(times), action_(std::move(action)) {}

  void start(Node& node) override {
    timesLeft_ = times_;
    action_->start(node);
  }

  std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
    // An endless repeat holds -1 here, which is never counted down. With zero rounds the loop is
    // skipped and all the time is returned.
    while (timesLeft_ != 0) {
      const std::optional<double> left = action_->advance(node, seconds, stopped);
      if (!left || stopped) return std::nullopt;
      if (times_ != kForever) --timesLeft_;
      // The new round notes the node as it is now, so a repeated rotateBy goes on from the angle
      // reached.
      if (timesLeft_ != 0) action_->start(node);
      // An endless round that takes no time runs once a step.
      if (times_ == kForever && *left >= seconds) return std::nullopt;
      seconds = *left;
    }
    return seconds;
  }

 private:
  int times_;
  int timesLeft_ = 0;
  ActionPtr action_;
};

Vec2 positionOf(Node& node) {
  return node.position();
}

double rotationOf(Node& node) {
  return node.rotation();
}

}  // namespace

ActionPtr moveTo(double seconds, Vec2 place, Easing easing) {
  return tween(seconds, easing, positionOf,
               [place](Node& node, Vec2 from, double t) { node.setPosition(mix(from, place, t)); });
}

// Places are computed from the noted start, not added step by step, so two moves running on one
// node overwrite each other instead of adding up.
ActionPtr moveBy(double seconds, Vec2 offset, Easing easing) {
  return tween(seconds, easing, positionOf,
               [offset](Node& node, Vec2 from, double t) { node.setPosition(from + offset * t); });
}

// A cubic Bezier curve whose first point is the place where the node is at the start. Halfway the
// four points weigh 0.125, 0.375, 0.375 and 0.125.
ActionPtr curveTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return tween(seconds, ease::linear, positionOf, [=](Node& node, Vec2 from, double t) {
    const double u = 1 - t;
    node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
  });
}

ActionPtr scaleTo(double seconds, double scale, Easing easing) {
  return scaleTo(seconds, {scale, scale}, easing);
}

ActionPtr scaleTo(double seconds, Vec2 scale, Easing easing) {
  return tween(
      seconds, easing, [](Node& node) { return node.scale(); },
      [scale](Node& node, Vec2 from, double t) { node.setScale(mix(from, scale, t)); });
}

// The angles are mixed as plain numbers, with no search for the shorter way: from 350 to 10 the
// node turns back through 340 degrees.
ActionPtr rotateTo(double seconds, double degrees) {
  return tween(seconds, ease::linear, rotationOf,
               [degrees](Node& node, double from, double t) { node.setRotation(mix(from, degrees, t)); });
}

ActionPtr rotateBy(double seconds, double degrees) {
  return tween(seconds, ease::linear, rotationOf,
               [degrees](Node& node, double from, double t) { node.setRotation(from + degrees * t); });
}

ActionPtr skewTo(double seconds, double degrees) {
  return tween(
      seconds, ease::linear, [](Node& node) { return node.skew(); },
      [degrees](Node& node, double from, double t) { node.setSkew(mix(from, degrees, t)); });
}

ActionPtr fadeIn(double seconds) {
  return tween(
      seconds, ease::linear,
      [](Node& node) {
        // The node goes clear as soon as the action starts, whatever its opacity was, and not only
        // at the first advance.
        node.setOpacity(0);
        return 0;
      },
      [](Node& node, int, double t) { node.setOpacity(t); });
}

// Fades from the present opacity: a node at 0.6 is at 0.3 halfway.
ActionPtr fadeOut(double seconds) {
  return tween(
      seconds, ease::linear, [](Node& node) { return node.opacity(); },
      [](Node& node, double from, double t) { node.setOpacity(from * (1 - t)); });
}

ActionPtr animate(const Animation& animation) {
  // Without frames the index below would have nothing to point at.
  if (animation.frames.empty()) return delay(0);
  const auto count = static_cast<double>(animation.frames.size());
  // The reference cast throws if the node is not a Sprite. It runs at every start, so showFrame
  // can use the unchecked cast.
  const auto noteFrame = [](Node& node) { return dynamic_cast<Sprite&>(node).frame(); };
  const auto showFrame = [animation, count](Node& node, const SpriteFrame& before, double t) {
    // With 4 frames, t = 0.5 gives frame 2, and the min keeps t = 1 on frame 3. The tolerance
    // stops rounding from showing the previous frame at a boundary.
    const auto index = static_cast<size_t>(std::min(count - 1, t * count + kTimeTolerance));
    static_cast<Sprite&>(node).setFrame(t == 1 && animation.restore ? before : animation.frames[index]);
  };
  return repeat(animation.loops, tween(count * animation.secondsPerFrame, ease::linear, noteFrame, showFrame));
}

ActionPtr delay(double seconds) {
  return timed(seconds, [](Node&, double) {});
}

// The callback runs at the first advance, not at the start, and once per start.
ActionPtr call(std::function<void()> callback) {
  return timed(0, [callback = std::move(callback)](Node&, double) { callback(); });
}

ActionPtr show() {
  return timed(0, [](Node& node, double) { node.setVisible(true); });
}

ActionPtr hide() {
  return timed(0, [](Node& node, double) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return timed(0, [](Node& node, double) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts) {
  return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(int times, ActionPtr action) {
  // Any negative count becomes kForever, the one value that Repeat treats as endless.
  return std::make_unique<Repeat>(std::max(times, kForever), std::move(action));
}

ActionPtr repeatForever(ActionPtr action) {
  return repeat(kForever, std::move(action));
}

}  // namespace engine
