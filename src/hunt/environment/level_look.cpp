/*
 * Applies a level's settings for sky, view distance and draw order. The sky turns every frame,
 * while the other two are set once, on creation or on enabling.
 */
#include "hunt/environment/level_look.h"

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"

namespace tarvik {

void EnvironmentController::OnEnable() {
  // A copy keeps the rotation out of the original material. DayTimeCycle holds on to the sky it
  // finds at its start, so the copy must be in place by then.
  skybox = std::make_shared<Material>(*Environment::Current().sky);
  Environment::Current().sky = skybox;
}

void EnvironmentController::OnFrame() {
  rotationAngle = Repeat(rotationAngle + Time::Delta() * cloudSpeed, 360);
  skybox->SetFloat(Sky::kRotation, rotationAngle);
}

void LayerCullDistances::OnCreate() {
  Camera& camera = Object().Get<Camera>();
  for (const LayerDistance& entry : layerDistances) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (entry.mask.Contains(layer)) camera.layerCullDistances[layer] = entry.distance;
    }
  }
}

void MaterialRenderQueue::OnEnable() {
  if (const auto renderer = Object().Get<Renderer>())
    renderer->SharedMaterial()->renderQueue = renderQueue;
}

}  // namespace tarvik
