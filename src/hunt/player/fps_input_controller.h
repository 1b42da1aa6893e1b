#pragma once

#include "hunt/controls/touch_screen_val.h"
#include "platform/scene/component.h"

namespace tarvik {

class FPSController;
class GunHanddle;
class VirtualJoistick;
struct PointerEvent;

/// Takes the HUD's stick and drags to the look controller. Walking straight ahead for a while
/// becomes a sprint.
class FPSInputController : public Component {
 public:
  static constexpr float kSprintFactor = 1.4f;

  float TouchSensMult = 0.05f;  ///< degrees for each pixel of a drag
  float zoomFactorSensMult = 1;
  float timeToAutosprint = 1;  ///< seconds
  TouchScreenVal touchAim;

  /// (x, y, 0) from the stick, or (x, 0, z).
  void OnMove(Vec3 direction);
  void OnDrag(const PointerEvent& pointer);
  /// Pixels right and up that a captured mouse has moved.
  void OnMouseLook(Vec2 motion);
  /// Aims by the drag on `touchAim`.
  void UpdateAimPosition();

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Slower in proportion to the zoom.
  void AimBy(Vec2 pixels);

  Ref<GunHanddle> gunHanddle;
  Ref<FPSController> FPSmotor;
  Ref<VirtualJoistick> joistick;
  float timer = 0;
};

}  // namespace tarvik
