/*
 * Fills composite formats with numbers and texts. `FillAll` copies plain letters and hands the
 * inside of each brace pair to `Fill`, which picks the argument by its index and lets `Show` write
 * it. A number with a digit pattern goes through `ReadPattern`, `PlainDigits` and `Round`, so
 * rounding works on decimal text. An empty `Text` marks a bad item and travels back up to
 * `FillAll`, which then returns the format itself instead of a half-filled result.
 */
#include "platform/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "platform/core/format_texts.h"

namespace tarvik {
namespace {

using Text = std::optional<std::string>;

/// How many digits a pattern asks for.
struct Digits {
  size_t whole = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
};

/// Up to two digits, which also bounds what a pattern can make us allocate.
std::optional<size_t> SmallNumber(std::string_view text) {
  size_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // An empty text already fails in `from_chars`; comparing `end` turns away trailing letters, as
  // in "2x".
  if (error != std::errc() || end != text.end() || text.size() > 2) return {};
  return number;
}

// Needs a pattern that is not empty, since `substr(1)` throws on an empty one; `Show` sees to
// that. "F2" gives {1, 2, 2} and "D3" gives {3, 0, 0}.
std::optional<Digits> ReadPattern(std::string_view pattern) {
  if (const auto count = SmallNumber(pattern.substr(1))) {
    if (pattern[0] == 'F' || pattern[0] == 'f') return Digits{1, *count, *count};
    if (pattern[0] == 'D' || pattern[0] == 'd') return Digits{std::max<size_t>(*count, 1)};
  }
  if (pattern.find_first_not_of("0#.") != pattern.npos) return {};
  const size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
  // Without a '0', `rfind` gives `npos`, and adding 1 wraps it to 0. So "0.0#" asks for one to two
  // decimals, and "0.##" for none to two.
  return Digits{static_cast<size_t>(std::ranges::count(pattern.substr(0, point), '0')),
                decimals.rfind('0') + 1, decimals.size()};
}

/// The shortest digits that read back as the number, without an exponent.
template <class Number>
std::string PlainDigits(Number number) {
  if constexpr (std::is_integral_v<Number>) {
    return fmt::to_string(number);
  } else {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    char buffer[400];
    // Drops the sign of -0.0, which would otherwise print as "-0".
    const Number unsignedZero = number == 0 ? 0 : number;
    return {buffer,
            std::to_chars(buffer, std::end(buffer), unsignedZero, std::chars_format::fixed).ptr};
  }
}

void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  // Reached when every digit was a 9: "99" has become "00" and now grows to "100".
  digits = '1' + digits;
}

/// Rounds the written digits rather than the binary value, so that 2.675 gives 2.68.
std::string Round(std::string_view number, Digits wanted) {
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  const size_t point = std::min(number.find('.'), number.size());
  std::string digits(number.substr(0, point));
  if (point < number.size()) digits += number.substr(point + 1);

  // Keeps one digit past the last wanted one, to round by. 2.675 with two decimals is "2675" with
  // `point` at 1: the final 5 is taken off and turns "267" into "268".
  digits.resize(point + wanted.mostDecimals + 1, '0');
  const bool up = digits.back() >= '5';
  digits.pop_back();
  if (up) AddOne(digits);
  const bool zero = digits.find_first_not_of('0') == digits.npos;

  // Counts from the end, because a carry may have made the text longer: 9.99 with one decimal goes
  // from "99" to "100", which splits into "10" and "0".
  std::string decimals = digits.substr(digits.size() - wanted.mostDecimals);
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, wanted.leastDecimals));
  std::string whole = digits.substr(0, digits.size() - wanted.mostDecimals);
  whole.erase(0, whole.find_first_not_of('0'));
  // `whole` has lost its leading zeros and is empty for a number below 1, so the padding puts back
  // as many as the pattern wants. -0.004 with two decimals gives "0.00", as a result of zero
  // carries no sign.
  return fmt::format("{}{:0>{}}{}{}", negative && !zero ? "-" : "", whole, wanted.whole,
                     decimals.empty() ? "" : ".", decimals);
}

Text Show(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
Text Show(Number number, std::string_view pattern) {
  if (pattern.empty() || !std::isfinite(number)) return PlainDigits(number);
  if constexpr (std::is_integral_v<Number>) {
    // Hexadecimal is for integers and needs its width: 10 with "X2" gives "0A".
    if (const auto width = SmallNumber(pattern.substr(1)); width && pattern[0] == 'X') {
      return fmt::format("{:0{}X}", number, *width);
    }
  }
  const auto wanted = ReadPattern(pattern);
  return wanted ? Text(Round(PlainDigits(number), *wanted)) : Text();
}

/// `item` is what stands between a pair of braces.
Text Fill(std::string_view item, std::span<const FormatArgument> arguments) {
  const size_t colon = item.find(':');
  const auto index = SmallNumber(item.substr(0, colon));
  if (!index || *index >= arguments.size()) return {};
  const std::string_view pattern = colon == item.npos ? "" : item.substr(colon + 1);
  return std::visit([&](auto value) { return Show(value, pattern); }, arguments[*index].value);
}

std::string FillAll(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      result += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      // Adds one brace and steps onto the second, which the loop then passes over.
      result += format[at++];
    } else {
      const size_t close = format.find('}', at);
      if (letter == '}' || close == format.npos) return std::string(format);
      const Text filled = Fill(format.substr(at + 1, close - at - 1), arguments);
      if (!filled) return std::string(format);
      result += *filled;
      at = close;
    }
  }
  return result;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  return FillAll(format, arguments);
}

std::string FormatTexts(std::string_view format, const std::vector<std::string>& texts) {
  // The arguments are views into `texts`, which outlives the call. As texts they ignore patterns:
  // "7" in `{0:00}` stays "7".
  return FillAll(format, std::vector<FormatArgument>(texts.begin(), texts.end()));
}

}  // namespace tarvik
