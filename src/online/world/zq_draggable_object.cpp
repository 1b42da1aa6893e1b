#include "online/world/zq_draggable_object.h"

#include <utility>

#include "online/network/zq_photon_callbacks.h"
#include "online/remote_calls.h"
#include "platform/physics/joint.h"
#include "platform/render/camera.h"

namespace tarvik {

void zq_DraggableObject::OnCreate() {
  m_RigidBody = Object().Get<Rigidbody>();
  View()->On(Calls::RpcDraggable, this, &zq_DraggableObject::RpcDraggable);
}

void zq_DraggableObject::OnEnable() {
  const Ref<zq_PhotonCallbacks> hub = zq_PhotonCallbacks::Instance();
  if (!hub) return;
  hub->OnPlayerEnter.Add(this, &zq_DraggableObject::TellNewcomer);
  hub->OnPlayerLeft.Add(this, &zq_DraggableObject::OnPlayerLeft);
}

void zq_DraggableObject::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
  if (Join) Drop();
}

std::string zq_DraggableObject::OwnerID() const {
  const RoomPlayerPtr owner = View()->Owner();
  return owner ? owner->userId : "";
}

void zq_DraggableObject::Take() {
  if (Join) return;
  const RoomPlayerPtr owner = View()->Owner();
  if (!owner || !owner->isLocal) View()->RequestOwnership();
  SetRemoteHolder(0);

  Join = SceneObject::Create("DragJoin").SetPosition(CameraPoint);
  Join->Add<Rigidbody>().SetKinematic().staysAboveGround = false;
  ConfigurableJoint& joint = Join->Add<ConfigurableJoint>();
  joint.connectedBody = m_RigidBody;
  // The handle may have moved by the time that the two are joined.
  joint.automaticConnectedAnchor = false;
  joint.connectedAnchor = Object().PointToLocal(CameraPoint);
  joint.shape.linearDrive = joint.shape.angularDrive = {DragForce, Damping};

  isDrag = true;
  View()->Call(Calls::RpcDraggable, CallTarget::Others, true);
}

void zq_DraggableObject::Drag(Vec3 position) {
  if (!Join) return;
  Join->SetPosition(position);
  m_RigidBody->WakeUp();
  if (Distance(position, Object().Position()) > kLongestPull) Drop();
}

void zq_DraggableObject::Drop() {
  if (!Join) return;
  std::exchange(Join, nullptr)->Destroy();
  isDrag = false;
  if (View()) View()->Call(Calls::RpcDraggable, CallTarget::Others, false);
}

void zq_DraggableObject::SetRemoteHolder(int actor) {
  remoteHolder = actor;
  isDrag = actor != 0;
  m_RigidBody->SetUseGravity(!isDrag).SetKinematic(isDrag).WakeUp();
}

void zq_DraggableObject::RpcDraggable(bool take, const MessageInfo& info) {
  // Two who grab it at once both let go, and each hears the other say so.
  if (take) Drop();
  if (take || info.senderActor == remoteHolder) SetRemoteHolder(take ? info.senderActor : 0);
}

void zq_DraggableObject::TellNewcomer(RoomPlayerPtr newcomer) {
  if (Join) View()->Call(Calls::RpcDraggable, newcomer, true);
}

void zq_DraggableObject::OnPlayerLeft(RoomPlayerPtr leaver) {
  if (leaver->actor == remoteHolder) SetRemoteHolder(0);
}

void Carryable::Interact() {
  if (body->IsHeldHere()) return body->Drop();
  eyes = Camera::Main()->Object();
  body->CameraPoint = Object().Position();
  hand = body->CameraPoint - eyes->Position();
  body->Take();
}

void Carryable::OnFrame() {
  if (!body->IsHeldHere()) return;
  // He has died, or got into a car.
  if (!eyes || !eyes->IsActive()) return body->Drop();

  // Looking down must not press it into the ground or onto his feet.
  const Vec3 gaze = eyes->Forward();
  const Vec3 wanted =
      Normalized(Horizontal(gaze)) * holdDistance + kUp * (Clamp(gaze.y, -0.4f, 0.6f) - holdDrop);
  // In an arc, so that a quick turn takes it round him rather than through him.
  hand = Slerp(hand, wanted, handSpeed * Time::Delta());
  body->Drag(eyes->Position() + hand);
}

}  // namespace tarvik
