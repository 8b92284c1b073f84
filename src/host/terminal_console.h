#pragma once

#include <iostream>

#include "engine/platform.h"

namespace wobble {

// Writes every line to standard error.
class TerminalConsole : public engine::Console {
 public:
  void print(std::string_view line) override { std::cerr << std::string(line) + '\n'; }
  void warn(std::string_view line) override { print(line); }
};

}  // namespace wobble
