#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace tarvik {

/// A message that drifts from its parent's origin, ever faster and fainter, and destroys itself.
class FloatingMessage : public Component {
 public:
  enum class Direction { UP, DOWN };

  Direction direction = Direction::DOWN;
  float maxOffset = 100;  ///< canvas units
  float maxLifeTime = 2;  ///< seconds

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<CanvasGroup> group;
  float lifeTime = 0;
};

/// A text that swells and fades at its parent's origin, and destroys itself.
class ExpandingMessages : public Component {
 public:
  float speed = 100;   ///< scale a second
  float lifeTime = 2;  ///< seconds
  Color color;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Text> text;
  float alpha = 1;
};

/// Fades the canvas group on its object in, each time it is enabled.
class CanvasGroupFader : public Component {
 public:
  float fadeDuration = 1;  ///< seconds

 private:
  void OnEnable() override { StartRoutine(FadeIn(Object().GetOrAdd<CanvasGroup>())); }
  void OnDisable() override { StopAllRoutines(); }
  Routine FadeIn(Ref<CanvasGroup> group);
};

}  // namespace tarvik
