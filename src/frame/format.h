#pragma once

#include <cstdint>
#include <string>

namespace wobble::util {

// "01:30" for 90; the minutes may run past two digits.
std::string formatTime(int64_t seconds);

// The shortest form with at most 14 significant digits, which hides rounding errors: "30", "1.2".
std::string formatNumber(double number);

}  // namespace wobble::util
