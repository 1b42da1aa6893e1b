#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

/// The automatic and the shotgun have open sights; the others have scopes.
enum class GunKind { BoltRifle, SemiAutomatic, Automatic, Shotgun, HeavyRifle };

/// The parts of a gun. Its origin lies in the right hand's grip and its barrel points along z, so
/// it sits in a character's gun holder as it is.
struct GunModel {
  Ref<SceneObject> body;      ///< "Gun"; the others are its children
  Ref<SceneObject> bolt;      ///< "Bolt": the bolt, charging handle or pump, sliding along z
  Ref<SceneObject> magazine;  ///< "Magazine": drops along y; the shotgun's is one shell
  Ref<SceneObject> muzzle;    ///< "Muzzle": at the barrel's end, facing along it
  Ref<SceneObject> ejection;  ///< "Ejection": the port on the right side
  Ref<SceneObject> foreGrip;  ///< "ForeGrip": the pose of a character's left hand
  Ref<SceneObject> sight;     ///< "Sight": where the eye is when it aims
};

/// Builds the gun under `parent`, in its first skin.
GunModel BuildGunModel(SceneObject& parent, GunKind kind);

/// For a gun that is seen from afar, as one that others carry: beyond the distance of far looks
/// it is drawn in one mesh, whose second part takes the skin.
void AddFarLook(const GunModel& model, GunKind kind);

/// A spent case, along z about its middle.
void BuildSpentCase(SceneObject& object, GunKind kind);

}  // namespace tarvik
