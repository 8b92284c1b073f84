#pragma once

#include <string>
#include <vector>

#include "bots/trials.h"

namespace wobble::bots {

// A Markdown table with a row for each level, and one with the pooled figures.
std::string tablesOf(const std::vector<LevelResult>& results);

// A sentence for each of the campaign's targets that the results miss. Pooled targets go by the levels played.
std::vector<std::string> missedTargets(const std::vector<LevelResult>& results);

// The difficulty curve as an SVG picture: both bots' win rates, and the skilled bot's median time.
std::string plotOf(const std::vector<LevelResult>& results);

}  // namespace wobble::bots
