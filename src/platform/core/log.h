#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/format.h"

/// The program's log. Lines go to standard error unless a sink takes them.
namespace tarvik::Log {

enum class Level { Info, Warning, Error, Exception };

struct Line {
  Level level;
  std::string text;
};

using Sink = std::function<void(const Line&)>;

/// Replaces the sink and gives back the one before; an empty sink means standard error.
Sink SetSink(Sink sink);
/// "info", "warning", "error" or "exception".
std::string_view NameOf(Level level);
void Write(Level level, std::string text);

// With arguments the text is a composite format; alone it is written as it stands.
void Write(Level level, std::string_view format, const auto& first, const auto&... rest) {
  Write(level, Format(format, first, rest...));
}
void Info(std::string_view text, const auto&... arguments) {
  Write(Level::Info, std::string(text), arguments...);
}
void Warning(std::string_view text, const auto&... arguments) {
  Write(Level::Warning, std::string(text), arguments...);
}
void Error(std::string_view text, const auto&... arguments) {
  Write(Level::Error, std::string(text), arguments...);
}

}  // namespace tarvik::Log
