/*
 * Hands each line to the one sink of the process, or prints it to standard error while none is
 * set.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace tarvik::Log {
namespace {

Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

std::string_view NameOf(Level level) {
  constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
  // The names must keep the order of `Level`, whose value is the index.
  return kNames[static_cast<int>(level)];
}

void Write(Level level, std::string text) {
  if (currentSink) {
    currentSink({level, std::move(text)});
  } else {
    std::fputs(Format("[{0}] {1}\n", NameOf(level), text).c_str(), stderr);
  }
}

}  // namespace tarvik::Log
