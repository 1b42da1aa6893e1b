/*
 * Defines the layer numbers, 0 to 31, and a set of them packed into one 32-bit word, so that
 * union, intersection and complement are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tarvik {

inline constexpr int kLayerCount = 32;

/// A set of layers; empty unless told otherwise. `LayerMask{3, 8}` holds layers 3 and 8.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    // A layer outside 0 to 31 would be an undefined shift. Layers 3 and 8 give 8 + 256 = 264, and
    // `Contains(8)` then tests 264 >> 8 = 1.
    for (int layer : layers) bits |= 1u << layer;
  }
  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }
  constexpr uint32_t Bits() const { return bits; }
  constexpr LayerMask operator~() const { return FromBits(~bits); }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
  constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
  bool operator==(const LayerMask&) const = default;

 private:
  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask.bits = bits;
    return mask;
  }

  uint32_t bits = 0;
};

}  // namespace tarvik
