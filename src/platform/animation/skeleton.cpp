/*
 * Mixes clips into one offset per bone, measured from the bone's rest pose. `Mix` gathers a
 * running mean of a layer's clips, `EndLayer` lays it over the offset of the layers before, and
 * `Apply` writes rest plus offset and clears the offset for the next round.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

namespace tarvik {

int Skeleton::Include(SceneObject& bone) {
  auto found = std::ranges::find(bones, Ref<SceneObject>(bone), &Bone::object);
  if (found == bones.end()) {
    // The rest pose is whatever the bone holds now, so it must be included before anything has
    // moved it.
    found = bones.insert(found, {bone, {bone.LocalPosition(), bone.LocalRotation()}});
  }
  return static_cast<int>(found - bones.begin());
}

const Skeleton::Binding& Skeleton::Bind(SceneObject& root, const SharedClip& clip) {
  const auto found = std::ranges::find(bindings, clip, &Binding::clip);
  // The clip alone is the key, so the bones found at its first use, and the missing ones, stay as
  // they were.
  if (found != bindings.end()) return *found;

  Binding& binding = bindings.emplace_back(Binding{clip, {}});
  for (const AnimationClip::Track& track : clip->Tracks()) {
    const Ref<SceneObject> bone = root.FindDescendant(track.bone);
    binding.boneOfTrack.push_back(bone ? Include(*bone) : -1);
  }
  return binding;
}

void Skeleton::Mix(SceneObject& root, const SharedClip& clip, float phase, float weight) {
  if (!clip || weight <= 0) return;
  const std::vector<int>& boneOfTrack = Bind(root, clip).boneOfTrack;
  const float time = clip->TimeAt(phase);
  for (size_t track = 0; track < boneOfTrack.size(); ++track) {
    if (boneOfTrack[track] < 0) continue;
    Bone& bone = bones[boneOfTrack[track]];
    const Pose sample = clip->Tracks()[track].At(time);
    const bool isFirst = bone.layerWeight == 0;
    bone.layerWeight += weight;
    // Weights 0.5, 0.25 and 0.25 blend by 1, 1/3 and 1/4, which leaves each clip its own share.
    bone.layer = isFirst ? sample : Blend(bone.layer, sample, weight / bone.layerWeight);
  }
}

void Skeleton::EndLayer() {
  for (Bone& bone : bones) {
    if (bone.layerWeight == 0) continue;
    // A total of 0.3 keeps 70% of the layers below.
    bone.offset =
        bone.layerWeight >= 1 ? bone.layer : Blend(bone.offset, bone.layer, bone.layerWeight);
    bone.layerWeight = 0;
  }
}

void Skeleton::Apply() {
  for (Bone& bone : bones) {
    if (SceneObject* object = bone.object.Get()) {
      object->SetLocalPosition(bone.rest.position + bone.offset.position);
      object->SetLocalRotation(bone.rest.rotation * bone.offset.rotation);
    }
    bone.offset = {};
  }
}

}  // namespace tarvik
