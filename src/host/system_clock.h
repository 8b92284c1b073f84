/*
 * Reads the system time; localDate gives a two-digit year (124 % 100 is 24) and counts months from
 * 1, where tm_mon starts at 0.
 */
#pragma once

#include <ctime>

#include "engine/platform.h"

namespace wobble {

// The computer's clock and time zone.
class SystemClock : public engine::Clock {
 public:
  int64_t epochSeconds() const override { return std::time(nullptr); }

  Date localDate() const override {
    const std::time_t now = epochSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year % 100, local.tm_mon + 1, local.tm_mday};
  }
};

}  // namespace wobble
