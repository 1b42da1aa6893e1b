#pragma once

#include <string>

#include "hunt/objects/interactive_object.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

class Rigidbody;

/// A body that one player at a time drags about on a spring. The others hold their copies still
/// meanwhile, for a `zq_SyncObject` to move.
class zq_DraggableObject : public zq_PhotonHelper {
 public:
  static constexpr float kLongestPull = 2;  ///< metres; a handle further away lets go

  float DragForce = 600;     ///< newtons a metre
  float Damping = 60;        ///< newtons for each metre a second
  Vec3 CameraPoint = kZero;  ///< where `Take` grips it
  bool isDrag = false;       ///< by anybody

  bool IsHeldHere() const { return static_cast<bool>(Join); }
  /// The owner's user id; empty while it is the room's.
  std::string OwnerID() const;

  void Take();
  void Drag(Vec3 position);
  void Drop();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RpcDraggable(bool take, const MessageInfo& info);
  void TellNewcomer(RoomPlayerPtr newcomer);
  void OnPlayerLeft(RoomPlayerPtr leaver);
  /// 0 is nobody.
  void SetRemoteHolder(int actor);

  Ref<Rigidbody> m_RigidBody;
  Ref<SceneObject> Join;  ///< the handle
  int remoteHolder = 0;
};

/// Lets a hunter pick up the `zq_DraggableObject` beside it with the use button, carry it before
/// him, and put it down with the same button.
class Carryable : public InteractiveObject {
 public:
  float holdDistance = 1.9f;  ///< metres ahead of his eyes
  float holdDrop = 0.3f;      ///< metres below them
  float handSpeed = 8;        ///< share of its way to there that his hand covers in a second

  bool CanInteract() const override { return !body->isDrag || body->IsHeldHere(); }
  void Interact() override;

 private:
  void OnCreate() override { body = Object().Get<zq_DraggableObject>(); }
  void OnFrame() override;

  Ref<zq_DraggableObject> body;
  Ref<SceneObject> eyes;
  Vec3 hand = kZero;  ///< from his eyes
};

}  // namespace tarvik
