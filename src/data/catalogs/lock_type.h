#pragma once

namespace tarvik {

/// How an item is obtained. No screen offers the last three: they stay locked until something else,
/// such as the daily bonus, unlocks them.
enum class LockType : int {
  NONE = 0,     ///< free
  AD = 2,       ///< for a rewarded video
  DEFAULT = 3,  ///< for its cost
  DEFAULT_vs_ACHIEVMENT = 4,
  LOCKED = 6,
  ACHIEVEMENT = 7,
};

class Json;

/// An asset gives it by name or by number; a number that is none of them counts as `NONE`.
LockType ReadLockType(const Json& field, LockType whenMissing = LockType::NONE);

}  // namespace tarvik
