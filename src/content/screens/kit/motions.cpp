/*
 * Moves the kit's pieces a little on every interface pass and plays the shared click. Each
 * component reads its control, its view or the clock, then writes a scale, tint, rotation or
 * placement directly. What little progress they keep is reset in `OnEnable`, so a piece that is
 * shown again does not resume an old movement.
 */
#include "content/screens/kit/motions.h"

#include "content/screens/kit/theme.h"
#include "content/sound/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/service.h"
#include "platform/ui/image.h"

namespace tarvik {
namespace {

// Seconds.
constexpr float kSpringBackTime = 0.14f;
constexpr float kSlideTime = 0.12f;
constexpr float kPopTime = 0.14f;

struct ClickSpeaker {
  Ref<AudioSource> source;
};

}  // namespace

void PlayClick() {
  Ref<AudioSource>& source = Service<ClickSpeaker>().source;
  // The speaker is made at the first click, and made anew if it has been destroyed.
  if (!source) {
    source = SceneObject::Create("Clicks").Add<AudioSource>();
    source->Object().KeepAcrossScenes();
  }
  source->PlayOnce(Sounds::Load(Sounds::kButton));
}

void PressFeedback::OnInterfacePass() {
  constexpr Color kPressed{1, 0.82f, 0.55f};
  constexpr Color kLocked{0.8f, 0.8f, 0.8f, 0.45f};
  // A press takes full effect at once and only the release is eased. With a scale of 0.9, the
  // control is back at 0.95 after 0.07 seconds.
  depth = control->IsPressed() ? 1 : MoveTowards(depth, 0, Time::RealDelta() / kSpringBackTime);
  Widget& box = Box();
  box.drawScale = Lerp(1, pressedScale, depth);
  box.tint = control->interactable ? Lerp(kWhite, kPressed, depth) : kLocked;
}

void SwitchSlide::OnInterfacePass() {
  const float goal = toggle->IsOn();
  // An empty position equals no goal, so the first pass goes on and `value_or` places the knob at
  // its goal without a slide.
  if (position == goal) return;
  position = MoveTowards(position.value_or(goal), goal, Time::RealDelta() / kSlideTime);
  const Vec2 track = Box().Size();
  // On a track of 72 by 40 the knob travels 32 units, from -16 when off to 16 when on.
  knob->SetOffset({(*position - 0.5f) * (track.x - track.y), 0});
  Object().Get<Image>()->color = Lerp(Theme::kButton, Theme::kAccent, *position);
}

void ScrollThumb::OnInterfacePass() {
  constexpr float kThickness = 5;
  const int axis = view->vertical ? 1 : 0;
  const float range = view->Range()[axis];
  // Only the image is switched off. The object stays active, so this pass keeps running and can
  // bring the thumb back.
  Object().Get<Image>()->SetEnabled(range > 0);
  if (range <= 0) return;

  const float window = view->Box().Size()[axis];
  const float position = view->vertical ? view->VerticalPosition() : view->HorizontalPosition();
  const Vec2 anchor = view->vertical ? Vec2(1, position) : Vec2(position, 0);
  Vec2 size(kThickness);
  // The thumb's share of the window is the window's share of the content: a window of 400 with a
  // range of 600 gives 160.
  size[axis] = window * window / (window + range);
  Box().SetPlacement({anchor, anchor, anchor, {0, 0}, size});
}

void PopIn::OnInterfacePass() {
  // `left` falls from 1 to 0, so the scale starts at 0.94 and has reached 0.985 halfway through.
  const float left = 1 - InverseLerp(0, kPopTime, Time::RealNow() - shownAt);
  Box().drawScale = 1 - 0.06f * left * left;
}

void Spin::OnInterfacePass() {
  constexpr float kDegreesPerSecond = 300;
  Object().Rotate({0, 0, -kDegreesPerSecond * Time::RealDelta()});
}

}  // namespace tarvik
