#pragma once

#include <vector>

#include "platform/physics/collider.h"

class btDispatcher;

namespace tarvik::detail {

/// Turns Bullet's contact points into enter, stay and exit notices, one for each pair of colliders.
class Contacts {
 public:
  /// Right after a step, before anything can change the bodies.
  void Gather(btDispatcher& dispatcher);
  void Report();

 private:
  struct Contact {
    std::pair<uint64_t, uint64_t> key;
    float distance;
    bool awake;
    Collision collision;  ///< as the older collider is told of it
  };

  std::vector<Contact> now;
  std::vector<Contact> before;
};

}  // namespace tarvik::detail
