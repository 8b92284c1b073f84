#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

// The values of the table rows in force at some element, by name: "side", "side.body", "n".
using Scope = std::map<std::string, std::string, std::less<>>;

// Works out a formula such as "n * 30 + sin(n * 90)" or "level >= 3". Angles are in degrees.
double evaluate(std::string_view formula, const Scope& scope);

// Replaces every "{name}" and "{formula}" in the text; "{{" stands for a plain brace.
std::string fillIn(std::string_view text, const Scope& scope);

}  // namespace bake
