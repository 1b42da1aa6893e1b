#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/art/animals/animal_model.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/mesh_builder.h"

namespace tarvik {

/// What all animals of one species share: the mesh, the bones that carry it and the boxes round it,
/// all in the model's space.
struct Figure {
  struct Bone {
    std::string name;
    int parent;  ///< an earlier bone, or -1
    Vec3 position;
  };
  struct Volume {
    HitVolume::Zone zone;
    int bone;
    Pose pose;
    Vec3 size;
  };

  std::vector<Bone> bones;
  std::vector<Volume> volumes;
  Bounds body;
  std::shared_ptr<Mesh> mesh;

  /// Takes the mesh and brings everything from a shape's own unit to metres.
  void Finish(MeshBuilder& builder, float metresPerUnit);
};

using ClipSet = std::map<std::string, SharedClip>;

/// A sine that goes round `turns` times.
float Wave(float turns);
/// Rises smoothly from 0 at `start` to 1 at `peak`, and is back at 0 by `end`.
float Pulse(float at, float start, float peak, float end);

}  // namespace tarvik
