/*
 * Fits a canvas to its surroundings on every interface pass. On the screen it sets scale, position
 * and size and then settles the widgets; in the world it leaves the pose alone and gives each
 * child a renderer.
 */
#include "platform/ui/canvas.h"

#include "platform/core/application.h"
#include "platform/core/service.h"
#include "platform/render/draw_list.h"
#include "platform/ui/detail/overlay.h"
#include "platform/ui/detail/pointers.h"

namespace tarvik {
namespace {

void ShowInWorld(SceneObject& object) {
  // Runs on every refresh, so a child that has its renderer is passed over.
  if (object.Get<FlatRenderer>()) return;
  object.Add<FlatRenderer>().paint = [root = Ref<SceneObject>(object)](DrawList& list) {
    PaintInOwnSpace(*root, list);
  };
}

}  // namespace

float Canvas::ScaleFactor() const {
  if (space == Space::World) return 1;
  const Vec2 room = glm::max(Screen::Size(), Vec2(1)) / leastSize;
  // The tighter side decides: 2400 by 1080 pixels over 1200 by 720 units give 2 and 1.5, so 1.5,
  // and a canvas of 1600 by 720.
  return glm::min(room.x, room.y);
}

void Canvas::Refresh() {
  SceneObject& object = Object();
  Widget& box = Box();
  box.isRoot = true;
  if (space == Space::Screen) {
    const Ref<SceneObject> parent = object.Parent();
    const float inherited = parent && parent->Scale().x > 0 ? parent->Scale().x : 1;
    const Vec3 scale(ScaleFactor() / inherited);
    const Vec3 centre(Screen::Size() / 2.f, 0);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (Distance(object.Position(), centre) > 0.01f) object.SetPosition(centre);
    const Vec2 size = Screen::Size() / ScaleFactor();
    if (box.placement.size != size) box.SetSize(size);
  } else {
    for (const Ref<SceneObject>& child : object.Children()) ShowInWorld(child);
  }
  box.Settle();
}

void Canvas::OnEnable() {
  Service<Overlay>();
  Service<Pointers>();
  WidgetPart::OnEnable();
  Refresh();
}

}  // namespace tarvik
