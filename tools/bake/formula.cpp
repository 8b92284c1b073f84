/*
 * Works out formulas and fills them into text. Formula computes straight from the characters:
 * comparison calls sum, sum calls product and product calls factor, so the tighter an operator
 * binds, the deeper it is read, and a bracket starts again at comparison. They share rest_, the
 * text still unread, which take and word shorten from the front.
 */
#include "formula.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

// A recursive-descent reader that computes as it reads.
class Formula {
 public:
  Formula(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

  // The whole text must be used up. There is no "<", so "n < 3" fails here and has to be written
  // "3 > n".
  double value() {
    const double result = comparison();
    if (!rest_.empty()) fail();
    return result;
  }

 private:
  // Gives 1 or 0, so "(n > 2) * 10" is 10 when n is 3. The longer ">=" is tried first, or ">"
  // would match and leave the "=" behind.
  double comparison() {
    const double left = sum();
    if (take(">=")) return left >= sum() ? 1 : 0;
    if (take(">")) return left > sum() ? 1 : 0;
    if (take("==")) return left == sum() ? 1 : 0;
    if (take("!=")) return left != sum() ? 1 : 0;
    return left;
  }

  // The loop works from left to right: "10 - 4 - 3" is 6 and then 3.
  double sum() {
    double result = product();
    while (true) {
      if (take("+")) {
        result += product();
      } else if (take("-")) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  double product() {
    double result = factor();
    while (true) {
      if (take("*")) {
        result *= factor();
      } else if (take("/")) {
        result /= factor();
      } else if (take("%")) {
        // The result takes the sign of the left side: "-7 % 3" is -1.
        result = std::fmod(result, factor());
      } else {
        return result;
      }
    }
  }

  double factor() {
    constexpr double kDegree = std::numbers::pi / 180;
    if (take("-")) return -factor();
    if (take("(")) return bracketed();
    // The bracket is part of the token, so a row value whose name merely begins with "sin" is
    // still read as a name.
    if (take("sin(")) return std::sin(bracketed() * kDegree);
    if (take("cos(")) return std::cos(bracketed() * kDegree);
    if (take("floor(")) return std::floor(bracketed());
    if (take("abs(")) return std::abs(bracketed());
    if (take("noise(")) return noise(bracketed());
    const std::string_view name = word();
    const auto known = scope_.find(name);
    // A word that is not in scope must be a number itself, so a misspelt name normally fails in
    // number.
    return number(known == scope_.end() ? name : known->second);
  }

  // Looks random, lies between 0 and 1, and is the same at every bake.
  static double noise(double seed) {
    const double scrambled = std::sin(seed * 91.37 + 2.7) * 7919.53;
    // Subtracting the floor also brings negative values into range: -2.3 becomes 0.7.
    return scrambled - std::floor(scrambled);
  }

  double bracketed() {
    const double result = comparison();
    if (!take(")")) fail();
    return result;
  }

  // Dots count as letters, so "side.next.x" is one name and "0.5" one number. Spaces before the
  // word have already been dropped by take.
  std::string_view word() {
    size_t length = 0;
    while (length < rest_.size() && (std::isalnum(rest_[length]) != 0 || rest_[length] == '.')) ++length;
    const std::string_view result = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return result;
  }

  // Reads the number at the start and ignores what follows, so "12px" counts as 12.
  double number(std::string_view text) const {
    double result = 0;
    if (std::from_chars(text.begin(), text.end(), result).ec != std::errc{}) fail();
    return result;
  }

  // Leading spaces go even when the token does not match; value relies on this to accept spaces at
  // the end.
  bool take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", whole_)); }

  std::string_view whole_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

double evaluate(std::string_view formula, const Scope& scope) {
  return Formula(formula, scope).value();
}

std::string fillIn(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // Keeps the first brace and drops the second, so "a{{b" becomes "a{b".
    if (text.substr(open).starts_with("{{")) {
      result += text.substr(0, open + 1);
      text.remove_prefix(open + 2);
      continue;
    }
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error(fmt::format("unclosed brace in \"{}\"", text));
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const auto known = scope.find(inside);
    result += text.substr(0, open);
    // A known name is put in as text and need not be a number. Anything else is computed to six
    // significant digits without trailing zeros: "{10 / 4}" gives 2.5. What is put in is not
    // searched for braces again.
    result += known != scope.end() ? known->second : fmt::format("{:.6g}", evaluate(inside, scope));
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace bake
