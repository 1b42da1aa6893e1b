#pragma once

#include <array>
#include <map>

#include "platform/physics/detail/space.h"

namespace tarvik::detail {

/// What lies in which trigger, and which solid colliders the intangible ones touch. Only pairs of
/// which one has stirred are measured again.
class Overlaps {
 public:
  /// Finds what has changed and tells both sides of every pair.
  void Report(Space& space);
  /// Ends the pairs of a collider that is switched off; only the other sides are told.
  void Forget(const Fixture& fixture);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    std::array<Fixture*, 2> sides;
    std::array<bool, 2> entered{};
    bool touching = true;
    bool felt = false;  ///< a feeler and a solid collider: the feeler alone hears of a collision
  };

  void Compare(Cluster& one, Cluster& other);
  void Tell(Key key, int side);

  std::map<Key, Pair> pairs;
};

}  // namespace tarvik::detail
