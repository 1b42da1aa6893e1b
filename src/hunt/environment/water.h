#pragma once

#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace tarvik {

class Image;
class Light;
class Material;

/// Counts down the player's breath while his head is under water.
class DrowningController : public Component {
 public:
  float drownSeconds = 10;
  Ref<SceneObject> drownUI;
  Ref<Image> drownIndicator;
  Gradient indicatorGradient;  ///< over the share of the time that has passed
  bool inverse = false;        ///< the indicator empties instead of filling
  Event<> onDrowned;

  bool IsDrowning = false;
  bool IsUnderWater = false;  ///< in a body of water
  bool IsOverWater = false;   ///< with the head above the surface

  void SetOverWater(bool value);
  void SetDrowning(bool value);
  void OnDrowned();

 private:
  void OnCreate() override;
  void OnEnable() override { timer = 0; }
  void OnFrame() override;

  float timer = 0;
};

/// Switches the level between its own look and the underwater one.
class UnderWaterController : public Component {
 public:
  struct GraphicConfig {
    Color sunColor = kBlack;
    float sunIntencity = 1;
    float reflectionIntensity = 1;
  };

  Ref<SceneObject> waterTransform;  ///< its height is the water level
  Ref<Light> sun;
  GraphicConfig underwaterConfig;
  GraphicConfig defaultConfig;
  Event<bool> onUnderwaterChanged;

  void SetUnderwater(bool value);
  void ApplyGraphicConfig(const GraphicConfig& config);
  void OnLocalPlayerSpawn() { SetUnderwater(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  bool underwater = false;
};

/// Thickens the day cycle's fog into murky water for as long as it is enabled.
class Murk : public Component {
 public:
  Color color;            ///< in white light
  float density = 0.11f;  ///< per metre

 private:
  void OnLateFrame() override;
};

/// Tells the level's `UnderWaterController` when its object dives or surfaces.
class UnderWater : public Component {
  void OnEnable() override;
  void OnPhysicsStep() override;
  bool IsBelow() const { return Object().Position().y < waterLevel; }

  Ref<UnderWaterController> controller;
  float waterLevel = 0;
  bool isUnderWater = false;
};

/// Slides the texture of the renderer beside it to and fro.
class WaterScript : public Component {
 public:
  int materialIndex = 0;
  std::string texture = "_MainTex";
  float speed = 3;

  Material& waterMat() const;

 private:
  void OnLateFrame() override;
};

}  // namespace tarvik
