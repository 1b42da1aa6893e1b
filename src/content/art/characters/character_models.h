#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

class zq_PlayerModel;

enum class CharacterKind { Ranger, Tracker, Veteran };

/// A character's body, about 1.8 m tall. It stands on its origin, and sits on it when seated.
///
/// Its animator reads "MovementSpeed" (0..1), "MovementX" and "MovementZ", "CrouchToStand" (0
/// crouches), "IsGrounded", "IsUsingWeapon", the triggers "LoadMagazine" and "Fire", "Vehicle" (1
/// rides, 2 drives) and "IsDead". It starts standing on the ground.
struct CharacterModel {
  /// On the body's object, with the animator and the customization holder.
  Ref<zq_PlayerModel> model;
  /// In the right hand: any gun model fits under it at no offset. It is hidden while he sits.
  Ref<SceneObject> gunHolder;
};

/// Builds the body as a child of `parent`.
CharacterModel BuildCharacterModel(SceneObject& parent, CharacterKind kind);

}  // namespace tarvik
