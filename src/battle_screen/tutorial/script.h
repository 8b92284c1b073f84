#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace wobble {

// What becomes of the player's input after a script has seen it.
enum class GuideVerdict {
  Refuse,  // Nothing.
  Claim,   // The choice of senders stays as it is: a touch only begins a drag, and a button only does its own work.
  Pass,    // What it does on any level.
};

// What a step waits for.
struct Cue {
  enum class Type {
    AnyTouch,
    Touch,   // On a jelly.
    Target,  // A touch on a jelly, or a drag that ends there.
    Sender,  // A touch on the jelly that has to stay chosen. If the player has let it go, the touch chooses it again.
    Tap,     // On a button.
    Inside,  // A touch on a button that does not take it, being disabled.
    Shot,
    FreezeReady,
  };

  bool namesJelly() const { return type == Type::Touch || type == Type::Target || type == Type::Sender; }

  Type type;
  int subject = 0;                  // A jelly's index, or a button's tag less that index.
  std::function<bool()> condition;  // If there is one, it has to hold as well.
};

// A line of a script: at this step, this cue gets this verdict and leads to the next step.
struct Rule {
  int step;
  Cue cue;
  GuideVerdict verdict;
  int nextStep = step;
  std::function<void()> effect;
};

// One lesson as a table. The first rule that fits decides; a touch that fits none is refused until the last step.
struct Script {
  static constexpr int kNever = std::numeric_limits<int>::max();

  struct Steps {
    bool contain(int step) const { return first <= step && step <= last; }

    int first = 0, last = 0;
  };
  struct ReceiverLimit {
    Steps steps;
    int jelly = 0;
  };
  struct Lock {
    int buttonTag;
    int untilStep;
  };

  void add(Rule rule, std::function<void()> effect = {}) {
    rule.effect = std::move(effect);
    rules.push_back(std::move(rule));
  }

  int step = 1;  // Stays 1 where there is no lesson.
  std::vector<Rule> rules;
  Steps withoutDrags;
  ReceiverLimit onlyReceiver;  // That a drag may pick.
  std::vector<Lock> locks;
  std::optional<int> timedPropsFromStep;
  std::function<bool()> isHopeless;  // What the step waits for can no longer come, though it names no lost jelly.
};

}  // namespace wobble
