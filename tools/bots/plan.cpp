/*
 * Fits an order into a plan by moving only the new order, never those already there.
 */
#include "bots/plan.h"

#include <algorithm>

namespace wobble::bots {

// With a two-touch order at beat 0 and a send at 2, a send wanted at 0 goes to 3.
int schedule(Plan& plan, Order order) {
  auto next = plan.begin();
  for (; next != plan.end() && next->beat < order.beat + order.touches(); ++next) {
    order.beat = std::max(order.beat, next->beat + next->touches());
  }
  plan.insert(next, order);
  return order.beat;
}

}  // namespace wobble::bots
