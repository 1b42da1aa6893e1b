#pragma once

#include <string_view>

#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

namespace TransformExtension {

/// Re-parents keeping the local scale; with no parent the scale becomes 1.
void SetParentScaled(SceneObject& object, Ref<SceneObject> parent);
/// The same, and then to a local position.
SceneObject& PlaceUnder(SceneObject& object, Ref<SceneObject> parent, Vec3 position);

}  // namespace TransformExtension

namespace Utilities {

inline bool IsMaskContainsLayer(LayerMask mask, int layer) { return mask.Contains(layer); }
void ClearPrefs();

template <class T>
std::shared_ptr<T> GetOrCreateScriptableAsset(std::string_view /*path*/) {
  Log::Error(
      "Function Utilities.GetOrCreateScriptableAsset<T>(string path) available only in editor");
  return nullptr;
}

}  // namespace Utilities

namespace EditorLogger {

/// Only an editor would show it.
inline void Log(std::string_view /*log*/) {}

}  // namespace EditorLogger

/// A heading between settings in an editor.
struct SeparatorAttribute {
  std::string title;
};

namespace ListExtensions {

/// Throws for an empty list.
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
  return list.at(Random().Int(0, list.size()));
}

}  // namespace ListExtensions
}  // namespace tarvik
