/*
 * Both messages run on two clocks: a routine started with them destroys the object after its
 * lifetime, while the frame step works out movement, size and opacity. The fader needs no frame
 * step, as its routine does the whole fade.
 */
#include "data/ui/fading_effects.h"

namespace tarvik {
namespace {

Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  object->Destroy();
}

}  // namespace

void FloatingMessage::OnStart() {
  group = Object().GetOrAdd<CanvasGroup>();
  Object().SetLocalPosition(kZero);
  StartRoutine(DestroyAfter(Object(), maxLifeTime));
}

void FloatingMessage::OnFrame() {
  lifeTime += Time::Delta();
  const float age = InverseLerp(0, maxLifeTime, lifeTime);
  // Squaring makes the start slow. Halfway through the lifetime this is 0.25, so the message has
  // moved 25 of 100 units and its alpha is 0.75.
  const float gone = age * age;
  Object().SetLocalPosition((direction == Direction::UP ? kUp : -kUp) * maxOffset * gone);
  group->alpha = 1 - gone;
}

void ExpandingMessages::OnStart() {
  text = Object().Get<Text>();
  Object().SetLocalPosition(kZero);
  StartRoutine(DestroyAfter(Object(), lifeTime));
}

void ExpandingMessages::OnFrame() {
  constexpr float kFadeSpeed = 0.5f;  // alpha a second
  Object().SetLocalScale(Object().LocalScale() + speed * Time::Delta());
  alpha -= kFadeSpeed * Time::Delta();
  // At this rate the text is invisible after two seconds; with a longer lifetime the clamp holds
  // it at 0.
  text->color = color.WithAlpha(Clamp01(alpha));
}

Routine CanvasGroupFader::FadeIn(Ref<CanvasGroup> group) {
  group->alpha = 0;
  co_await NextFrame();
  for (float blend = 0; blend <= 1;) {
    // A duration of zero completes the fade in one step. The last step may overshoot, say from
    // 0.95 to 1.05, and the clamp makes that exactly 1.
    blend += fadeDuration > 0 ? Time::Delta() / fadeDuration : 1;
    group->alpha = Clamp01(blend);
    // Not a wait of the frame's length, which would skip a frame whenever the next one is shorter.
    co_await NextFrame();
  }
}

}  // namespace tarvik
