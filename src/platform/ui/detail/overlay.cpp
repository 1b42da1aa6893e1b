/*
 * Paints widget trees into a draw list, parents before children. PaintTree hands its state down by
 * value, so a tint, scale or window reaches an object's descendants but not its siblings. Paint
 * draws the screen canvases in order and then the queued drawings; PaintInOwnSpace uses the same
 * walk without the screen's limits. ShownCanvases also feeds the hit map, which keeps touch order
 * in step with painting order.
 */
#include "platform/ui/detail/overlay.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/detail/plane.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace tarvik {
namespace {

/// What an object hands down to those below it.
struct Inherited {
  Mat4 toSurface;
  Color tint;
  bool onScreen = true;
  Rect window{-1e8f, -1e8f, 2e8f, 2e8f};  ///< round what the masks leave
};

Mat4 LocalMatrix(const SceneObject& object) {
  return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void PaintTree(SceneObject& object, Inherited state, DrawList& list) {
  const Widget* widget = object.Get<Widget>().Get();
  const Rect area = widget ? widget->SettledRect() : Rect{};
  if (const CanvasGroup* group = LivePart<CanvasGroup>(object)) {
    state.tint.a *= Clamp01(group->alpha);
  }
  if (widget) state.tint = state.tint * widget->tint;
  if (widget && widget->drawScale != 1) {
    // Keeps the centre in place: with the centre at x = 50 and a scale of 0.8 the shift is 10, and
    // 10 + 0.8 * 50 is 50 again.
    const Vec3 shift(area.Center() * (1 - widget->drawScale), 0);
    state.toSurface *= Compose(shift, kIdentity, Vec3(widget->drawScale));
  }
  const Plane plane(state.toSurface);
  // The tint only multiplies on the way down, so at zero alpha the whole branch is skipped. One
  // broken number in the axes makes their sum broken too.
  if (state.tint.a <= 0 || !IsFinite(Vec3(plane.origin + plane.right + plane.up, 0))) return;

  Painter painter(list, plane, state.tint, state.onScreen);
  const Rect seen = Overlap(state.window, plane.BoxAround(area));
  const bool isSeen = seen.width > 0 && seen.height > 0;
  if (Graphic* graphic = isSeen ? LivePart<Graphic>(object) : nullptr) {
    graphic->Paint(painter, area);
  }

  // Set up after the object's own graphic, so the clip holds for the children alone.
  const Mask* mask = LivePart<Mask>(object);
  if (mask) {
    // Leaves before PushClip, so that pushes and pops stay paired.
    if (!isSeen) return;
    state.window = seen;
    painter.PushClip(area, mask->cornerRadius);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (!IsShownWithParent(child)) continue;
    Inherited below = state;
    below.toSurface *= LocalMatrix(child);
    PaintTree(child, below, list);
  }
  if (mask) painter.PopClip();
}

}  // namespace

Overlay::Overlay() {
  Graphics::OnOverlay().Add(this, &Overlay::Paint);
  // Cleared as a frame's input begins rather than after painting, so what is queued later in the
  // frame is still there to paint.
  Engine::On(Phase::Input).Add(this, [this] { drawings.clear(); });
}

void Overlay::Paint(DrawList& list) {
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  for (const Ref<Canvas>& canvas : ShownCanvases()) {
    PaintTree(canvas->Object(), {.toSurface = canvas->Object().Matrix(), .window = screen}, list);
  }
  // The default plane changes nothing, so these drawings work in screen pixels.
  const Plane pixels;
  Painter painter(list, pixels, kWhite, true);
  for (const auto& drawing : drawings) drawing(painter);
}

std::vector<Ref<Canvas>> ShownCanvases() {
  std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
    return !canvas->IsActiveAndEnabled() || canvas->space != Canvas::Space::Screen;
  });
  // Refreshed before anyone reads the widgets' rectangles.
  for (const Ref<Canvas>& canvas : canvases) canvas->Refresh();
  // Stable, so canvases of equal order keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
  return canvases;
}

void PaintInOwnSpace(SceneObject& root, DrawList& list) {
  // The root's own position is left out, and the default window is too vast to cut anything.
  PaintTree(root, {.onScreen = false}, list);
}

}  // namespace tarvik
