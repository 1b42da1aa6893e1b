#pragma once

#include "platform/math/curve.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace tarvik {

/// Turns the sun on its object through day and night, and blends the level's light, fog, sky, water
/// and lamps by its height. Gradients and curves run over the daylight, from 0 at night to 1 at
/// noon.
class DayTimeCycle : public Component {
 public:
  float dayDuration = 60;  ///< seconds for a half turn
  float nightDuration = 30;
  float skySpeed = 1;

  Gradient nightDayColor;
  float minPoint = -0.2f;  ///< the sine of the sun's height from which it shines
  float minIntensity = 0;
  float maxIntensity = 3;
  float minAmbientPoint = -0.2f;  ///< the same for the daylight
  float minAmbient = 0;
  float maxAmbient = 1;
  float dayReflectionIntensity = 1;
  float nightReflectionIntensity = 0;

  Gradient nightDayFogColor;
  Curve fogDensityCurve;
  float fogScale = 1;
  float dayAtmosphereThickness = 0.4f;
  float nightAtmosphereThickness = 0.87f;

  Ref<Renderer> waterRenderer;
  std::string colorName = "_color";
  Color dayColor = kBlue;
  Color nightColor = kBlack;
  /// The materials of the scene's `EmitRenderer`s join these at the start.
  std::vector<std::shared_ptr<Material>> emitMaterials;
  Color dayEmission = kBlack;
  Color nightEmission = kWhite;
  std::vector<std::shared_ptr<Material>> projectorMaterials;
  Color dayProjectorColor = kBlack;
  Color nightProjectorColor = kWhite;

  Ref<Light> mainLight;

  float Daylight() const { return InverseLerp(minAmbientPoint, 1, SunHeight()); }

 private:
  void OnStart() override;
  void OnFrame() override;
  float SunHeight() const { return -Object().Forward().y; }
  void BlendAir(float daylight);
  void BlendMaterials(float daylight);
  void Turn(float daylight);

  std::shared_ptr<Material> skyMat;
};

/// Brings the light beside it up at dusk, and puts it out at dawn.
class NightLight : public Component {
 public:
  float intensity = 1;  ///< at night

 private:
  void OnStart() override { day = Find<DayTimeCycle>(); }
  void OnFrame() override;

  Ref<DayTimeCycle> day;
};

/// Marks a material of the renderer beside it as one that glows at night.
class EmitRenderer : public Component {
 public:
  int materialIndex = 0;
  bool useSharedMaterial = false;

  std::shared_ptr<Material> material() const;
};

}  // namespace tarvik
