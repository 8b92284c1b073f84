#pragma once

#include <optional>
#include <set>

#include "boxes/wide_panel.h"

namespace wobble {

// The calendar of the ten days of a streak. A tap on a day that has come claims its reward.
class SignInPanel : public WidePanel {
 public:
  // `daysInFlight` outlives the panel, as the flight of a reward does.
  SignInPanel(Services& services, std::set<int>& daysInFlight);

 private:
  enum class DayState { Claimable, Claimed, Tomorrow, NotOpen };

  DayState stateOf(int day) const;
  std::optional<int> firstClaimableDay() const;
  std::string pictureOf(DayState state) const;
  void addRow(Node& column, Menu& bars, int day);
  void addRewards(Node& row, int day);
  void claim(int day, Node& row);
  void flyRewards(int day, const Node& row);
  void close() override;

  std::set<int>& daysInFlight_;
};

}  // namespace wobble
