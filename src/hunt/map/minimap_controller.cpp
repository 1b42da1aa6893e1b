/*
 * Each interface pass turns the target's position into a place on the map and moves either the
 * arrow or the picture there. The same place goes to a graphic that paints one dot and then clears
 * it.
 */
#include "hunt/map/minimap_controller.h"

#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace tarvik {

void MinimapPathGraphic::Paint(Painter& painter, const Rect&) {
  constexpr float kRadius = 2;
  if (pathPoint == kZero) return;
  painter.DrawShape({pathPoint.x - kRadius, pathPoint.y - kRadius, 2 * kRadius, 2 * kRadius},
                    kRadius, pathColor);
  pathPoint = kZero;
}

void MinimapController::OnStart() {
  const Ref<Image> image = minimapRect ? minimapRect->Get<Image>() : nullptr;
  if (image) image->preserveAspect = true;
}

void MinimapController::OnInterfacePass() {
  if (!target || !minimapRect) return;
  const Vec3 scaled = positionOffset + target->Position() * scaleFactor;
  // World z becomes map y: (100, 5, 200) at scale 0.261 without an offset lands at (26.1, 52.2).
  const Vec3 place{scaled.x, scaled.z, scaled.y};
  (mapType == MapType::STATIC_MAP ? positionRect : minimapRect)->SetLocalPosition(place);
  positionRect->SetLocalRotation(Euler(0, 0, -(target->EulerAngles().y + rotationOffset.y)));
  if (drawPath && pathGraphic) pathGraphic->DrawPoint(place);
}

}  // namespace tarvik
