/*
 * Lists the visible widgets and tests points against a hit map built anew for each call, and
 * passes extra drawing to the overlay as closures that receive a painter.
 */
#include "platform/ui/interface.h"

#include "platform/core/service.h"
#include "platform/ui/detail/hit_map.h"
#include "platform/ui/detail/overlay.h"
#include "platform/ui/detail/text_block.h"
#include "platform/ui/painter.h"

namespace tarvik::Interface {

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> visible;
  const HitMap map;
  for (const HitMap::Entry& entry : map.Entries()) {
    const SceneObject& object = entry.widget->Object();
    // Without a control, a widget is listed only if it has a live graphic.
    if (!entry.control && !LivePart<Graphic>(object)) continue;
    const Text* label = LivePart<Text>(object);
    // A control's caption takes precedence over a text on the same object; a plain image gets an
    // empty string.
    const std::string text = entry.control ? entry.control->Caption()
                             : label       ? label->PlainText()
                                           : "";
    visible.push_back({object.Path(), text, entry.seen, map.IsWithinReach(entry)});
  }
  return visible;
}

bool Blocks(Vec2 point) { return HitMap().WidgetAt(point) != nullptr; }

void DrawSprite(const Rect& area, const Sprite& sprite, Color color) {
  Service<Overlay>().DrawThisFrame(
      [=](Painter& painter) { painter.DrawSprite(area, sprite, color); });
}

void DrawLabel(const Rect& area, std::string text, Color color, float fontSize) {
  // The closure owns the text and copies of the other arguments, so it does not depend on the
  // caller's variables.
  Service<Overlay>().DrawThisFrame([=, text = std::move(text)](Painter& painter) {
    const TextBlock block(text, {.fontSize = fontSize, .wrap = true, .room = area.Size()});
    block.Paint(painter, area, Anchor::kTopLeft, color);
  });
}

}  // namespace tarvik::Interface
