#pragma once

#include <exception>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace tarvik {

/// Runs `callback` and logs what it throws, under the name that `where` gives.
void Guard(const auto& where, const auto& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& exception) {
    Log::Write(Log::Level::Exception, "{0}: {1}", where(), exception.what());
  } catch (...) {
    Log::Write(Log::Level::Exception, "{0}: an unknown exception", where());
  }
}

}  // namespace tarvik
