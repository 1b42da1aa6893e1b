#pragma once

#include <stdexcept>

namespace tarvik {

/// A fault that the game cannot go on from, such as a broken asset or a store that cannot be
/// written. Unlike other exceptions it passes through the frame loop and ends the program with its
/// message, which must name what is wrong.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tarvik
