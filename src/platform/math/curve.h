#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/color.h"

namespace tarvik {

/// Values at rising times, joined by straight lines and held beyond both ends.
template <class Value>
struct Keyed {
  struct Key {
    float time;
    Value value;
  };
  std::vector<Key> keys;

  Keyed() = default;
  Keyed(std::initializer_list<Key> list) : keys(list) {}

  /// Without keys: 0 for a curve, white for a gradient.
  Value Evaluate(float time) const {
    if (keys.empty()) return {};
    const Key* before = &keys.front();
    for (const Key& key : keys) {
      if (time < key.time) {
        return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
      }
      before = &key;
    }
    return before->value;
  }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace tarvik
