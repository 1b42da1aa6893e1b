/*
 * Re-parents scene objects with a controlled local scale and wipes the stored preferences.
 */
#include "hunt/utility/utilities.h"

#include "platform/storage/preferences.h"

namespace tarvik {

void TransformExtension::SetParentScaled(SceneObject& object, Ref<SceneObject> parent) {
  // Read before the parent changes, so the old local scale is put back whatever re-parenting does
  // to it.
  const Vec3 scale = parent ? object.LocalScale() : kOne;
  object.SetParent(parent);
  object.SetLocalScale(scale);
}

SceneObject& TransformExtension::PlaceUnder(SceneObject& object, Ref<SceneObject> parent,
                                            Vec3 position) {
  SetParentScaled(object, parent);
  return object.SetLocalPosition(position);
}

void Utilities::ClearPrefs() { Preferences::DeleteAll(); }

}  // namespace tarvik
