/*
 * Cross-fades motions by moving weight from the older entries to the newest, then drops the older
 * ones when the fade runs out.
 */
#include "platform/animation/fade_stack.h"

namespace tarvik {

void FadeStack::Start(int motion, float fadeSeconds, float phase) {
  if (fadeSeconds <= 0) entries.clear();
  std::erase_if(entries, [](const Entry& entry) { return entry.weight == 0; });
  const bool isAlone = entries.empty();
  entries.push_back({motion, phase, isAlone ? 1.f : 0.f});
  fadeLeft = isAlone ? 0 : fadeSeconds;
}

void FadeStack::AdvanceFade(float seconds) {
  if (entries.size() < 2) return;
  if (seconds >= fadeLeft) {
    Start(entries.back().motion, 0, entries.back().phase);
    return;
  }
  // A 1 s fade in 0.25 s steps has shares 1/4, then 1/3: the newest weighs 0.25, then 0.25 * 2/3 +
  // 1/3 = 0.5.
  const float share = seconds / fadeLeft;
  fadeLeft -= seconds;
  for (Entry& entry : entries) entry.weight *= 1 - share;
  entries.back().weight += share;
}

}  // namespace tarvik
