/*
 * Takes damage off a target's health and carries out its death once, on the blow that brings
 * health to zero or below. One kind is replaced by a posed corpse that the action camera then
 * watches; the other plays a clip and turns its body kinematic.
 */
#include "hunt/legacy/health_holders.h"

#include "hunt/legacy/action_camera.h"
#include "platform/animation/clip_player.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

/// True for the blow that kills.
bool Wound(int& hp, int damage) { return hp > 0 && (hp -= damage) <= 0; }

// Parents are posed before their children, because moving a parent carries its children along.
// Parts without a namesake keep the template's pose.
void CopyPose(const SceneObject& from, SceneObject& to) {
  to.SetWorldPose(from.WorldPose());
  for (SceneObject& part : to.Children()) {
    if (const auto match = from.FindChild(part.name)) CopyPose(match, part);
  }
}

}  // namespace

void EntityStatus::ApplyDamage(int damage, Vec3 velosity) {
  ApplyDamage(damage, velosity, Random().Int(0, static_cast<int>(deadbody.size())));
}

void EntityStatus::ApplyDamage(int damage, Vec3 /*velosity*/, int deadIndex) {
  // The health falls even when the index names no body, as Wound is evaluated first.
  if (Wound(hp, damage) && deadIndex >= 0 && deadIndex < std::ssize(deadbody))
    Die(deadbody[deadIndex]);
}

void EntityStatus::Die(const Template& body) {
  SceneObject& corpse = Instantiate(body, Object().WorldPose());
  CopyPose(Object(), corpse);
  if (const auto camera = Find<Qv_ActionCamera>()) {
    const auto ragdoll = corpse.Get<Qv_RagdollReplace>();
    const bool wasWatched = camera->lookAtRoot == Ref<SceneObject>(Object());
    camera->lookAt = wasWatched && ragdoll ? ragdoll->lookAtObject : Ref<SceneObject>(corpse);
    camera->lookAtRoot = corpse;
  }
  // Last, since the pose and the camera's check above still need this object.
  Object().Destroy();
}

void Status2::ApplyDamage(int damage, Vec3 /*velosity*/) {
  if (!Wound(hp, damage)) return;
  Myself->Get<ClipPlayer>()->CrossFade("death");
  Object().Get<Rigidbody>()->SetKinematic();
}

}  // namespace tarvik
