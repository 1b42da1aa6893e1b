#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace tarvik {

/// Turns the sky's clouds.
class EnvironmentController : public Component {
 public:
  float cloudSpeed = 1;  ///< degrees a second

 private:
  void OnEnable() override;
  void OnFrame() override;

  std::shared_ptr<Material> skybox;
  float rotationAngle = 0;
};

/// Gives the camera beside it a view distance for each layer.
class LayerCullDistances : public Component {
 public:
  struct LayerDistance {
    std::string name = "name";
    LayerMask mask;
    int distance = 500;  ///< metres
  };

  std::vector<LayerDistance> layerDistances;  ///< a later entry overrides an earlier one

 private:
  void OnCreate() override;
};

/// Fixes when the shared material of the renderer beside it is drawn.
class MaterialRenderQueue : public Component {
 public:
  int renderQueue = Material::kTransparentQueue;

 private:
  void OnEnable() override;
};

}  // namespace tarvik
