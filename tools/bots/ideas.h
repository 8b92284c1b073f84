#pragma once

#include "bots/plan.h"
#include "bots/position.h"

namespace wobble::bots {

// The plans that are worth a forecast: each is the standing plan with one idea more, to be begun at once.
std::vector<Plan> ideasFor(const Position& position, const Routes& routes, const Aims& aims, const Plan& standing,
                           bool canSelectAll);

// Every cast that a ready magic jelly could make, in the same form.
std::vector<Plan> castsFor(const Position& position, const Plan& standing);

}  // namespace wobble::bots
