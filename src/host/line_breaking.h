#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wobble {

// Breaks a text at its line feeds and wherever a line would get wider than `room`: between words, and between the
// characters of Chinese and Japanese. A word that is too wide on its own stays whole.
std::vector<std::string> breakLines(std::string_view text, double room,
                                    const std::function<double(const std::string&)>& widthOf);

}  // namespace wobble
