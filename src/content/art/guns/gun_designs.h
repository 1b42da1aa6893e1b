#pragma once

#include "content/art/art_cache.h"
#include "content/art/guns/gun_models.h"

namespace tarvik {

/// The shape of one gun, all of it drawn in the gun's space.
struct GunDesign {
  std::string name;
  DrawMesh furniture;  ///< what takes the skin
  DrawMesh metal;
  DrawMesh bolt;
  DrawMesh magazine;
  bool skinnedBolt = false;  ///< a pump is furniture too
  float muzzle;              ///< z
  float ejection;            ///< z
  Vec3 foreGrip;             ///< the middle of what the left hand holds
  Vec3 magazineBase;
  Vec3 sight;
  float caseLength;  ///< metres
};

GunDesign DesignOf(GunKind kind);

}  // namespace tarvik
