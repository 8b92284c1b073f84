/*
 * Turns seconds and plain numbers into text; five seconds become "00:05", padded to two digits.
 */
#include "frame/format.h"

#include <fmt/format.h>

namespace wobble::util {

std::string formatTime(int64_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string formatNumber(double number) {
  return fmt::format("{:.14g}", number);
}

}  // namespace wobble::util
