#pragma once

#include "platform/ui/controls/button.h"

namespace tarvik {

class CarController;
class Image;
class Text;

/// A wheel on the screen that a finger turns, and that springs back when let go. The `DragArea` on
/// its object takes the finger.
class SteeringWheel : public Component {
 public:
  Ref<SceneObject> picture;  ///< a child, turned with it
  float fullLock = 100;      ///< degrees
  float returnSpeed = 500;   ///< degrees a second

  /// -1 is left, 1 is right.
  float Value() const { return angle / fullLock; }

 private:
  void OnCreate() override;
  void OnDisable() override { angle = 0; }
  void OnFrame() override;
  void Turn(const PointerEvent& finger);

  Ref<DragArea> area;
  float angle = 0;  ///< degrees clockwise
};

/// The driver's controls and gauges. While it is active it works the pedals of its car, from its
/// widgets, the device's tilt and the keys, as `VehicleSettings` say. Every widget is optional.
class Dashboard : public Component {
 public:
  Ref<HoldButton> gasPedal;
  Ref<HoldButton> brakePedal;
  Ref<HoldButton> handbrake;
  Ref<HoldButton> leftButton;
  Ref<HoldButton> rightButton;
  Ref<SteeringWheel> steeringWheel;
  Ref<Text> speedText;  ///< whole kilometres an hour
  Ref<Text> gearText;   ///< "R" in reverse
  Ref<Image> rpmGauge;  ///< filled by the engine's speed

  void SetCar(Ref<CarController> newCar);
  Ref<CarController> Car() const { return car; }

 private:
  void OnEnable() override { ShowControls(); }
  void OnDisable() override { LetGo(); }
  void OnFrame() override;
  void ShowControls();
  void ShowGauges();
  float Steering() const;
  void LetGo();

  Ref<CarController> car;
};

}  // namespace tarvik
