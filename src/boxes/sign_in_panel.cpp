/*
 * Shows the sign-in days as a scrolling column and lets the player claim those that are due. A
 * day's state comes from the sign-in count, the claimed days in the record, and the set of days in
 * flight that the caller owns. A tap stamps the row and sends icons to the counters, and the goods
 * enter the record when the flight ends. Until then the day stands in the set, which keeps it from
 * being claimed twice.
 */
#include "boxes/sign_in_panel.h"

#include <fmt/format.h>

#include <array>

#include "boxes/stamp.h"
#include "engine/scroll_view.h"

namespace wobble {
namespace {

// A propCount of 0 means no prop: addRewards then draws none, and grantDay adds zero to the
// default prop's stock.
struct SignInReward {
  const char* numeral;
  int energyReward, goldReward;
  int propCount = 0;
  PropKind prop = PropKind::SpeedUp;
  const char* propPicture = "";
};

constexpr std::array<SignInReward, kSignInDays> kRewards{{
    {"一", 5, 50, 1, PropKind::GrowthSubstance, "qiandaoXinfen.png"},
    {"二", 5, 50},
    {"三", 8, 70, 1, PropKind::SpeedUp, "qiandaoJiasu.png"},
    {"四", 8, 70},
    {"五", 8, 70},
    {"六", 12, 90, 2, PropKind::Strengthen, "qiandaoJiaqiang.png"},
    {"七", 12, 90},
    {"八", 12, 90},
    {"九", 12, 90},
    {"十", 15, 110, 3, PropKind::GrowthSubstance, "qiandaoXinfen.png"},
}};

constexpr double kWindowHeight = 420, kWindowDrop = 15;
constexpr double kRowHeight = 90;
constexpr int kStatePictureTag = 1;

// From the middle of a row.
constexpr Vec2 kNamePlace{-326, 2}, kEnergyPlace{-192, 0}, kGoldPlace{-62, 0}, kPropPlace{92, 0}, kStatePlace{298, 0};
constexpr double kGoldScale = 0.65;

constexpr double kFlightSeconds = 1;
constexpr double kCounterDrop = 50;  // From the top of the screen.
constexpr int kFlightDepth = 100;

// Measured from the bottom of the column to the middle of the row, with day 1 on top. With ten
// days, day 10 stands at 40 and day 1 at 90 * 9 + 40 = 850.
double heightOf(int day) {
  return kRowHeight * (kSignInDays - day) + 40;
}

// One slow beat, two quick ones and a rest: 0.6 + 0.4 + 0.4 + 0.4 = 1.8 seconds a round.
ActionPtr beckon() {
  const auto beat = [](double swellSeconds) { return sequence(scaleTo(swellSeconds, 1.3), scaleTo(0.2, 1)); };
  return repeatForever(sequence(beat(0.4), beat(0.2), beat(0.2), delay(0.4)));
}

// The claim and its goods enter the record together before the save, so that neither is stored
// without the other. A day outside the table makes `at` throw.
void grantDay(Services& services, int day) {
  const SignInReward& reward = kRewards.at(day - 1);
  PlayerRecord& record = services.infoSours;
  record.claimDay(day);
  record.Energy += reward.energyReward;
  record.goldCount += reward.goldReward;
  record.stock(reward.prop) += reward.propCount;
  services.music.soundBuyGold();
  services.saveInfoSep();
}

}  // namespace

SignInPanel::SignInPanel(Services& services, std::set<int>& daysInFlight)
    : WidePanel(services, "qiandao"), daysInFlight_(daysInFlight) {
  auto& list = content().add<ScrollView>({.at = {-kBoardWidth / 2, -kWindowHeight / 2 - kWindowDrop}},
                                         Size{kBoardWidth, kWindowHeight}, Size{kBoardWidth, kRowHeight * kSignInDays},
                                         ScrollView::Direction::Vertical);
  addPicture(REPATHBJ + "calendarRods.png", {0, -kWindowDrop});
  auto& bars = list.container().add<Menu>({});
  for (int day = 1; day <= kSignInDays; ++day) addRow(list.container(), bars, day);
  // Brings the first claimable day to the middle of the window, or aims at day 1 if there is none.
  // Day 5 of ten stands at 490, so the offset is 210 - 490 = -280.
  list.setOffset(kWindowHeight / 2 - heightOf(firstClaimableDay().value_or(1)));
}

std::optional<int> SignInPanel::firstClaimableDay() const {
  for (int day = 1; day <= kSignInDays; ++day) {
    if (stateOf(day) == DayState::Claimable) return day;
  }
  return std::nullopt;
}

// With a count of 3, day 4 is Tomorrow and day 5 NotOpen, while days 1 to 3 are Claimable until
// they are claimed or in flight.
SignInPanel::DayState SignInPanel::stateOf(int day) const {
  const PlayerRecord& record = services_.infoSours;
  const int today = record.qinadao.count;
  if (day > today) return day == today + 1 ? DayState::Tomorrow : DayState::NotOpen;
  return record.isDayClaimed(day) || daysInFlight_.contains(day) ? DayState::Claimed : DayState::Claimable;
}

std::string SignInPanel::pictureOf(DayState state) const {
  // The state's value is the index, so the order here has to follow that of DayState.
  constexpr std::array kPictures{"signCangotit", "signhaveAward", "signTomorrow", "signNotopen"};
  return services_.translation.picture(REPATHENTITY + kPictures.at(static_cast<size_t>(state)));
}

void SignInPanel::addRow(Node& column, Menu& bars, int day) {
  const DayState state = stateOf(day);
  auto& row = column.add<Node>({.at = {kBoardWidth / 2, heightOf(day)}});
  const auto bar = [this](bool isDown) {
    return std::make_unique<Sprite>(director(), REPATHBJ + (isDown ? "qiandaoBG_down.png" : "qiandaoBG.png"));
  };
  if (state == DayState::Claimable) {
    // The bar lies in the menu and not in its row, hence the row's position.
    bars.add<MenuItem>({.at = row.position()}, MenuItem::Faces{bar(false), bar(true), bar(true)},
                       [this, day, &row](int, MenuItem& button) {
                         button.setEnabled(false);
                         claim(day, row);
                       });
  } else {
    row.addChild(bar(state == DayState::Claimed));
  }
  const std::string name = services_.TURN_Language(fmt::format("第{}天", kRewards.at(day - 1).numeral));
  row.add<Label>({.at = kNamePlace}, name, gameFont(26, kInk));
  addRewards(row, day);
  auto& picture = row.add<Sprite>({.at = kStatePlace, .tag = kStatePictureTag}, pictureOf(state));
  if (state == DayState::Claimable) picture.runAction(beckon());
}

void SignInPanel::addRewards(Node& row, int day) {
  const auto addReward = [&row](const std::string& icon, double scale, Vec2 at, int amount) {
    if (amount == 0) return;
    row.add<Sprite>({.at = at, .scale = scale}, icon);
    row.add<Label>({.at = at + Vec2{26, 0}}, fmt::format("×{}", amount), gameFont(25)).setAnchor({0, 0.5});
  };
  const SignInReward& reward = kRewards.at(day - 1);
  addReward(REPATHENTITY + "taskEnergyIcon.png", 1, kEnergyPlace, reward.energyReward);
  addReward(REPATHAN + "gold.png", kGoldScale, kGoldPlace, reward.goldReward);
  addReward(REPATHAN + reward.propPicture, 0.9, kPropPlace, reward.propCount);
}

void SignInPanel::claim(int day, Node& row) {
  // A second calendar may lie over or under this one.
  const bool isDue = stateOf(day) == DayState::Claimable;
  services_.music.soundButtons();
  row.removeChildByTag(kStatePictureTag);
  stampDown(row.add<Sprite>({.at = kStatePlace}, pictureOf(DayState::Claimed)));
  // If another calendar has claimed the day meanwhile, this row is stamped all the same but grants
  // nothing.
  if (isDue) flyRewards(day, row);
}

// The icons belong to the map, so that closing the panel neither stops nor hastens the grant.
void SignInPanel::flyRewards(int day, const Node& row) {
  auto& overlay = parent()->add<Node>({.depth = kFlightDepth});
  const auto fly = [&](const std::string& icon, double scale, Vec2 from, double counterX) {
    // The row scrolls with the column and the overlay lies on the panel's parent, so the place is
    // carried over by way of the screen.
    const Vec2 start = overlay.toScreen().unapply(row.toScreen().apply(from));
    overlay.add<Sprite>({.at = start, .scale = scale * kGrownScale}, icon)
        .runAction(moveTo(kFlightSeconds, {counterX, services_.res.screenHeight - kCounterDrop}, ease::out));
  };
  fly(REPATHENTITY + "taskEnergyIcon.png", 1, kEnergyPlace, kEnergyCounterX);
  fly(REPATHAN + "gold.png", kGoldScale, kGoldPlace, kGoldCounterX);
  daysInFlight_.insert(day);
  // Holds the services and the set by reference but not the panel, which may close during the
  // flight.
  const auto arrive = [&services = services_, &daysInFlight = daysInFlight_, day] {
    daysInFlight.erase(day);
    grantDay(services, day);
  };
  // The delay equals the flight time, so the grant falls together with the icons' arrival;
  // removing the overlay then takes the icons with it.
  overlay.runAction(sequence(delay(kFlightSeconds), call(arrive), removeSelf()));
}

void SignInPanel::close() {
  closeInto(position(), kTinyScale);
  HandOver& handOver = services_.handOver;
  // Both flags fall together, and only while firstTime is set; a later close leaves buyLibao as it
  // is.
  if (handOver.firstTime) handOver.firstTime = handOver.buyLibao = false;
}

}  // namespace wobble
