#pragma once

#include <vector>

namespace tarvik {

/// Numbered motions that play at once while the newest fades in over the others. Their weights
/// always add up to 1.
class FadeStack {
 public:
  struct Entry {
    int motion;
    float phase;  ///< how many times through it has played
    float weight;
  };

  std::vector<Entry> entries;  ///< the newest last

  /// The first motion takes over at once, as there is nothing to fade from.
  void Start(int motion, float fadeSeconds, float phase = 0);
  void AdvanceFade(float seconds);
  /// The newest motion, or -1.
  int Current() const { return entries.empty() ? -1 : entries.back().motion; }

 private:
  float fadeLeft = 0;
};

}  // namespace tarvik
