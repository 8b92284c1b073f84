// The difficulty curve.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "battle/level_layout.h"
#include "bots/report.h"
#include "frame/player_record.h"

namespace wobble::bots {
namespace {

constexpr double kLeft = 64, kLevelWidth = 12, kPanelHeight = 170;
// The drawing is 1000 units wide, so 78 levels would just fit: 64 + 12 * 78 = 1000.
constexpr double kRight = kLeft + kLevelWidth * levelsCount;
constexpr auto kSkilledColour = "#1f6fd0", kNaiveColour = "#e0701a";

double xOf(double level) {
  // The middle of the level's column: level 1 lies at 70. Half a level less gives the column's
  // left edge, 64.
  return kLeft + kLevelWidth * (level - 0.5);
}

std::string text(double x, double y, const char* anchor, const std::string& words, const char* colour = "#333") {
  return fmt::format("<text x='{}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor, colour, words);
}

// One chart over the levels.
struct Panel {
  // In SVG y grows downwards, so 0 lies at the bottom of the panel and `most` at its top; anything
  // greater is held at the top edge. In the panel for times, 150 of 300 gives 266 + 85 = 351.
  double yOf(double value) const { return top + kPanelHeight * (1 - std::min(value / most, 1.0)); }

  std::string frame(const std::string& title, const char* unit) const {
    constexpr std::array kLandColours{"#e9f6dc", "#fdf3d8", "#e6e2f5", "#e6f3fa"};
    std::string svg = text(kLeft, top - 10, "start", title);
    for (int first = 1, level = 1; level <= levelsCount; ++level) {
      // Goes on until the land changes, so each land gets one band. The first test closes the last
      // band and keeps landOf from being asked about a level past the end. A land of levels 1 to
      // 19 starts at 64 and is 228 wide.
      if (level < levelsCount && landOf(level + 1) == landOf(level)) continue;
      svg += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='{}'/>\n", xOf(first - 0.5), top,
                         kLevelWidth * (level - first + 1), kPanelHeight, kLandColours.at(landOf(level) - 1));
      svg += text(xOf(first), top + kPanelHeight + 18, "middle", std::to_string(first));
      first = level + 1;
    }
    for (int line = 0; line <= 4; ++line) {
      // Five lines, a quarter apart: 0, 75, 150, 225 and 300 where `most` is 300.
      const double value = most * line / 4;
      svg += fmt::format("<path d='M{} {}H{}' stroke='#000' stroke-opacity='.12'/>\n", kLeft, yOf(value), kRight);
      svg += text(kLeft - 8, yOf(value) + 4, "end", fmt::format("{}{}", value, unit));
    }
    return svg + text(xOf(levelsCount), top + kPanelHeight + 18, "middle", std::to_string(levelsCount));
  }

  // A boss level gets a ring.
  template <class Measure>
  std::string curve(const std::vector<LevelResult>& results, const char* colour, Measure measure) const {
    std::string points;
    std::string dots;
    for (const LevelResult& result : results) {
      const double y = yOf(measure(result));
      // The line joins the points in the order of the results, so these should come sorted by
      // level.
      points += fmt::format("{},{:.0f} ", xOf(result.level), y);
      dots += fmt::format("<circle cx='{}' cy='{:.0f}' r='{}' fill='{}'/>", xOf(result.level), y,
                          result.isBossLevel ? 5 : 1.5, result.isBossLevel ? "#fff" : colour);
    }
    // The dots follow the line because SVG paints in document order. A boss's white dot thus
    // covers the line, and its ring is the stroke inherited from the group.
    return fmt::format("<g stroke='{}' stroke-width='2'><polyline fill='none' points='{}'/>\n{}</g>\n", colour, points,
                       dots);
  }

  // The y of the panel's upper edge, and the value that reaches it.
  double top, most;
};

}  // namespace

std::string plotOf(const std::vector<LevelResult>& results) {
  // Each panel is drawn frame first, then curves, or the bands would hide them. Where the skilled
  // bot has no median time, its point is put at the top of the second panel.
  const Panel wins{.top = 36, .most = 100};
  const Panel times{.top = 266, .most = 300};
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 470' font-family='sans-serif' font-size='14'>\n"
         "<rect width='1000' height='470' fill='#fff'/>\n" +
         wins.frame("Games won on each level (rings are bosses)", "%") +
         text(kRight - 90, wins.top - 10, "end", "skilled bot", kSkilledColour) +
         text(kRight, wins.top - 10, "end", "naive bot", kNaiveColour) +
         wins.curve(results, kNaiveColour, [](const LevelResult& level) { return 100 * level.naive.winRate(); }) +
         wins.curve(results, kSkilledColour, [](const LevelResult& level) { return 100 * level.skilled.winRate(); }) +
         times.frame("The skilled bot's median win, on the battle clock", " s") +
         times.curve(results, kSkilledColour,
                     [&times](const LevelResult& level) { return level.skilled.medianTime().value_or(times.most); }) +
         "</svg>\n";
}

}  // namespace wobble::bots
