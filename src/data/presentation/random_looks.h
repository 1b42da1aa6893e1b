#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tarvik {

class Material;

/// Shows a random sprite in the image on its object, never the same one twice running.
class RandomImage : public Component {
 public:
  std::vector<Sprite> images;

  void RefreshImage();

 private:
  void OnStart() override { RefreshImage(); }

  int currentIndex = 0;
};

/// Shows a random text in the text widget on its object, each time it is enabled.
class RandomText : public Component {
 public:
  std::vector<std::string> texts;

  void RefreshText();

 private:
  void OnEnable() override { RefreshText(); }
};

/// Gives the renderer on its object a random material, each time it is enabled.
class RandomMaterial : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;

 private:
  void OnEnable() override;
};

/// Leaves one of the objects active, at random, each time it is enabled.
class RandomSceneObject : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;

 private:
  void OnEnable() override;
};

/// Describes how props are to be scattered, for whoever lays out a level. It does nothing itself.
class RandomObjectSpawner : public Component {
 public:
  std::vector<Template> templates;
  float minScale = 0.5f;
  float maxScale = 3;
  float minSize = 0.5f;
  float maxSize = 3;
  bool saveAspectRatio = false;
  Ref<SceneObject> objectsContainer;
};

}  // namespace tarvik
