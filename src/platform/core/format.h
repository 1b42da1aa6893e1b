#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tarvik {

/// One value of a composite format.
struct FormatArgument {
  std::variant<int64_t, float, double, std::string_view> value;

  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a composite format: `{0}`, `{1:00}`, `{0:0.0}`, `{0:0.##}`, `{0:F2}`, `{0:D2}`, `{0:X2}`,
/// with `{{` and `}}` for braces. Numbers round half away from zero and ignore the locale; a float
/// without a pattern prints in its shortest form. A bad format gives its own text.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace tarvik
