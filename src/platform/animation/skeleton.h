#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

/// The bones that one object's clips move, and the pose being mixed for them. A pose is built in
/// layers: `Mix` the weighted clips of one, `EndLayer`, and after the last `Apply`.
class Skeleton {
 public:
  /// Adds a bone that every `Apply` puts back to rest unless a clip moves it, and gives its index.
  int Include(SceneObject& bone);
  /// Tracks of bones that `root` does not have are skipped.
  void Mix(SceneObject& root, const SharedClip& clip, float phase, float weight);
  /// Each bone takes the layer's pose as far as the weights of the clips that move it add up.
  void EndLayer();
  void Apply();

 private:
  struct Bone {
    Ref<SceneObject> object;
    Pose rest;
    Pose offset = {};
    Pose layer = {};
    float layerWeight = 0;
  };
  struct Binding {
    SharedClip clip;
    std::vector<int> boneOfTrack;  ///< -1 where the bone is missing
  };

  const Binding& Bind(SceneObject& root, const SharedClip& clip);

  std::vector<Bone> bones;
  std::vector<Binding> bindings;
};

}  // namespace tarvik
