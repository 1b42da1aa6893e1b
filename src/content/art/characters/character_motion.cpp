/*
 * Makes the characters' animation from formulas instead of recorded clips. A stance is a function
 * from the phase, 0 to 1, to a pose of the legs, the torso or both; ClipOf samples it, and Strike
 * writes the pose into the frame, with Reach bending arms and legs towards their goals.
 * CharacterGraph puts the clips into three layers, for legs, arms and the whole body, so that a
 * character can aim or reload while he walks.
 */
#include "content/art/characters/character_motion.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_cache.h"
#include "content/art/characters/character_rig.h"
#include "content/art/characters/seating.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/inverse_kinematics.h"

namespace tarvik {
namespace {

using namespace CharacterRig;
using Frame = AnimationClip::Frame;

// Goals for the feet are places of the ankle joint, so a foot that is flat on the ground has this
// height, not 0.
constexpr float kAnkle = PlaceOf(RightFoot).y;

float Wave(float phase) { return std::sin(2 * kPi * phase); }
/// Rises from 0 at `from` to 1 and is back at `to`.
float Hump(float from, float to, float phase) {
  // The top is midway: Hump(0.25f, 0.7f, phase) is 1 at phase 0.475.
  return std::sin(kPi * InverseLerp(from, to, phase));
}
Pose Mirrored(const Pose& pose) {
  const Quat& q = pose.rotation;
  // Negating y and z keeps the turn about the x axis and reverses the others, so Euler(-25, 6, 0)
  // becomes Euler(-25, -6, 0).
  return {pose.position * Vec3(-1, 1, 1), Quat(q.w, q.x, -q.y, -q.z)};
}

/// Poses the limb that begins at `upper` so that its last bone takes `goal`, with its middle joint
/// towards `bend`. `parent` is the pose of the bone that it hangs from, in the same space.
void Reach(Frame& frame, Bone upper, const Pose& parent, const Pose& goal, Vec3 bend) {
  // The three bones of a limb must follow each other in the enum, as upper, middle and end.
  const Vec3 restUpper = PlaceOf(upper + 1) - PlaceOf(upper),
             restLower = PlaceOf(upper + 2) - PlaceOf(upper + 1);
  // Limbs on the hips are legs, whose knees point forward. For an arm the upper bone itself
  // serves, so its rest hinge is the cross product of its two bones, which vanishes if the arm is
  // quite straight at rest.
  const Vec3 restBend = kJoints[upper].parent == Hips ? kForward : restUpper;
  const Vec3 root =
      parent.position + parent.rotation * (PlaceOf(upper) - PlaceOf(kJoints[upper].parent));
  const Vec3 middle = MiddleJoint(root, goal.position, Length(restUpper), Length(restLower), bend);
  // Keeping the hinge's axis with the bones stops the skin from twisting.
  const Vec3 restHinge = Cross(restUpper + restLower, restBend),
             hinge = Cross(goal.position - root, bend);
  // Undoes the rest direction of a bone and then applies the present one, each with its hinge as
  // the second axis. If both are at rest the result is no turn at all.
  const auto swing = [&](Vec3 rest, Vec3 now) {
    return LookRotation(now, hinge) * Inverse(LookRotation(rest, restHinge));
  };
  // These are turns in the common space, from the parent down to the hand or foot.
  const Quat turns[] = {parent.rotation, swing(restUpper, middle - root),
                        swing(restLower, goal.position - middle), goal.rotation};
  // A joint stores its turn relative to the one above: a parent at 30 degrees and a bone at 50
  // about the same axis give 20. The offset stays zero, so bones keep their length.
  for (int i = 0; i < 3; ++i)
    frame.Set(kJoints[upper + i].name, {kZero, Inverse(turns[i]) * turns[i + 1]});
}

/// In the body's space.
struct Legs {
  Pose hips{PlaceOf(Hips) - kUp * 0.015f};
  Pose rightFoot{{0.15f, kAnkle, -0.06f}, Euler(0, 20, 0)};
  Pose leftFoot{{-0.13f, kAnkle, 0.07f}, Euler(0, -6, 0)};

  void Strike(Frame& frame) const {
    // The hips are stored as an offset from rest, while the feet are goals in the body's space.
    // Moving the hips therefore leaves the feet in place and the knees make up the difference.
    // Their bend turns with the hips, which keeps it right for a man on his back.
    frame.Set(kJoints[Hips].name, {hips.position - PlaceOf(Hips), hips.rotation});
    Reach(frame, RightThigh, hips, rightFoot, hips.rotation * Vec3(0.18f, 0.3f, 1));
    Reach(frame, LeftThigh, hips, leftFoot, hips.rotation * Vec3(-0.18f, 0.3f, 1));
  }
};

/// In the body's space, as if the hips were at rest.
struct Torso {
  Vec3 chest = kZero;  ///< degrees
  Vec3 head = kZero;   ///< degrees
  Pose rightHand;
  Pose leftHand;

  // Works back from the gun to the wrist, as the gun holder sits at kGripInHand in the right hand.
  // The left hand takes the gun 0.23 ahead of its origin, so both hands follow any pose given
  // here.
  void Hold(const Pose& gun) {
    rightHand = {gun.position - gun.rotation * kGripInHand, gun.rotation};
    leftHand = {gun.position + gun.rotation * Vec3(-0.045f, -0.012f, 0.23f),
                gun.rotation * Euler(-18, 35, 70)};
  }

  void Strike(Frame& frame) const {
    const Pose upper{PlaceOf(Chest), Euler(chest)};
    frame.Turn(kJoints[Chest].name, chest);
    // The head's angles are in the body's space, so the chest's turn is taken out: with the chest
    // at 36 degrees and the head at 4, as in Aiming, the neck turns back by about 32.
    frame.Set(kJoints[Head].name, {kZero, Inverse(upper.rotation) * Euler(head)});
    Reach(frame, RightArm, upper, rightHand, {0.8f, -0.8f, -0.4f});
    Reach(frame, LeftArm, upper, leftHand, {-0.6f, -1, -0.2f});
  }
};

/// A clip of what `stance` gives at each phase.
template <class Stance>
SharedClip ClipOf(float seconds, WrapMode wrap, Stance stance) {
  return AnimationClip::Sample(seconds, wrap, 20,
                               [&](Frame& frame) { stance(frame.phase).Strike(frame); });
}

struct Gait {
  float seconds;  ///< for two steps
  float stride;   ///< metres that a foot travels on the ground
  float lift;
  float contact;  ///< the share of the time that it is down
  float sink;     ///< of the hips
};

// With a contact above 0.5 both feet are down for part of each step, as in the walk; the run's
// 0.36 leaves moments with both in the air.
constexpr Gait kWalk{1.05f, 0.6f, 0.1f, 0.58f, 0.045f};
constexpr Gait kRun{0.66f, 0.86f, 0.27f, 0.36f, 0.09f};
constexpr Gait kSneak{1.1f, 0.5f, 0.08f, 0.6f, 0.36f};

SharedClip Stride(const Gait& gait, Vec3 direction) {
  // Side steps are short, so that the feet never cross.
  const Vec3 travel = direction * gait.stride * Vec3(0.42f, 0, 1);
  const auto foot = [&](float side, float phase) {
    phase = Repeat(phase, 1);
    // Goes from 0.5 to -0.5 at an even speed while the foot is down, so that it can stay put on
    // the ground as the body passes, then swings back smoothly. In the walk it is 0 at phase 0.29,
    // -0.5 at 0.58 and 0.5 again at 1.
    const float ahead =
        0.5f - InverseLerp(0, gait.contact, phase) + SmoothStep(gait.contact, 1, phase);
    const float air = Hump(gait.contact, 1, phase);
    // In degrees, and zero on the ground. Walking forward, the tilt is greater after the foot
    // leaves than before it lands; halfway through the swing it is 0.5 * 0.1 * 170 = 8.5. Going
    // back reverses this.
    const float toes = air * gait.lift * 170 * (0.5f - ahead * direction.z);
    // The feet stand wider the longer the side step is. Walking sideways, travel is 0.252, so a
    // foot swings 0.126 about 0.1756 and stays 0.0496 from the middle.
    return Pose{Vec3(side * (0.1f + std::abs(travel.x) * 0.3f), kAnkle + air * gait.lift, 0) +
                    travel * ahead,
                Euler(toes, side * 5, 0)};
  };
  return ClipOf(gait.seconds, WrapMode::Loop, [&](float phase) {
    // The doubled phase gives one bounce for each step, two in a cycle.
    const float bounce = Wave(phase * 2 - 0.55f) * gait.lift * 0.11f;
    const Vec3 hips =
        PlaceOf(Hips) + Vec3(Wave(phase) * 0.012f, bounce - gait.sink, gait.sink * -0.25f);
    return Legs{{hips, Euler(0, Wave(phase + 0.75f) * 3 * direction.z, 0)},
                foot(1, phase),
                foot(-1, phase + 0.5f)};
  });
}

SharedClip Standing(float sink) {
  return ClipOf(4, WrapMode::Loop, [&](float phase) {
    Legs legs;
    // Sinks and shifts the hips by the same rule as Stride, so the crouch keeps its height when
    // standing blends into sneaking.
    legs.hips.position += Vec3(Wave(phase) * 0.008f, -sink, sink * -0.25f);
    return legs;
  });
}

Legs InTheAir(float) {
  return {.rightFoot = {{0.12f, 0.3f, -0.25f}, Euler(45, 0, 0)},
          .leftFoot = {{-0.11f, 0.4f, 0.16f}, Euler(15, 0, 0)}};
}

/// The gun across the body with its muzzle down.
Torso Carrying(float lean, float sway) {
  Torso torso{.chest = {lean + sway * 0.8f, 12, 0}, .head = {lean * 0.2f, 0, 0}};
  torso.Hold({{0.115f, 1.15f + sway * 0.005f, 0.25f + lean * 0.003f},
              Euler(16 - lean * 2, -58 + sway, 0)});
  return torso;
}

Torso Aiming(float recoil) {
  // Recoil runs from 0 to 1. At 1 the gun is 0.05 further back and its muzzle 7 degrees up, while
  // chest and head give way.
  Torso torso{.chest = {7 - recoil * 6, 36, 0}, .head = {9 - recoil * 4, 4, -12}};
  torso.Hold({{0.13f, 1.48f + recoil * 0.02f, 0.27f - recoil * 0.05f}, Euler(recoil * -7, 0, 0)});
  return torso;
}

Torso Reloading(float phase) {
  Torso torso{.chest = {6, 16, 0}, .head = {24, -4, 0}};
  const Pose gun{{0.12f, 1.2f + Hump(0.72f, 0.84f, phase) * 0.025f, 0.24f}, Euler(-24, -36, -25)};
  // Hold comes first: it puts the left hand on the gun, where the movement below starts and ends.
  torso.Hold(gun);
  const Vec3 well = gun.position + gun.rotation * Vec3(-0.04f, -0.11f, 0.08f),
             pouch(-0.2f, 1.04f, 0.08f);
  // The hand is at the gun's underside up to phase 0.25, at the pouch at 0.475 and back at 0.7.
  // The gun's small jolt from 0.72 to 0.84 follows that return.
  const Vec3 fetching = Lerp(well, pouch, Hump(0.25f, 0.7f, phase));
  // The weight is 0 at both ends of the clip and 1 from 0.18 to 0.82, so the hand leaves its grip
  // and returns to it without a jump.
  torso.leftHand.position = Lerp(torso.leftHand.position, fetching,
                                 SmoothStep(0, 0.18f, phase) - SmoothStep(0.82f, 1, phase));
  return torso;
}

struct WholeBody {
  Legs legs;
  Torso torso;

  void Strike(Frame& frame) const {
    legs.Strike(frame);
    torso.Strike(frame);
  }
};

/// On a seat at the origin, with the right wrist at `hand` and the left opposite.
SharedClip Seated(const Pose& hand) {
  const Vec3 hips(0, 0.11f, -0.02f);
  const Pose foot{{0.14f, Seating::kFloor + kAnkle + 0.02f, 0.66f}, Euler(-25, 6, 0)};
  // `hand` is measured from the seat, but a Torso reckons as if the hips were at rest, so the
  // wrist is moved by the difference. The feet need no such shift, as Legs uses the body's space.
  const Pose wrist{hand.position - hips + PlaceOf(Hips), hand.rotation};
  return ClipOf(4, WrapMode::Loop, [&](float phase) {
    return WholeBody{{{hips}, foot, Mirrored(foot)},
                     {{Wave(phase) * 0.8f - 7, 0, 0}, kZero, wrist, Mirrored(wrist)}};
  });
}

/// The knees give, and he goes over on his back with his arms out.
WholeBody Dying(float phase) {
  // Squaring delays the fall behind the knees: at phase 0.45 it is 0.5 * 0.5 = 0.25, which tips
  // the hips by 22.5 degrees. The hump after 0.8 is a small rebound.
  const float buckle = SmoothStep(0, 0.6f, phase),
              fall = std::pow(InverseLerp(0.1f, 0.8f, phase), 2.f);
  WholeBody body{{}, Carrying(0, 0)};
  body.legs.hips = {
      {0, Lerp(0.93f, 0.14f, buckle * 0.4f + fall * 0.6f) + Hump(0.8f, 1, phase) * 0.03f,
       fall * -0.6f},
      Euler(fall * -90, 0, 0)};
  // Moves a pose to where it lies at the end, in step with the fall. The feet's last poses are in
  // the body's space, but those of the hands are for an upright torso, and the turn of the hips
  // lays them on the ground.
  const auto settle = [&](Pose& pose, const Pose& last) {
    pose = {Lerp(pose.position, last.position, fall), Slerp(pose.rotation, last.rotation, fall)};
  };
  settle(body.legs.rightFoot, {{0.26f, 0.08f, 0.22f}, Euler(-65, 30, 0)});
  settle(body.legs.leftFoot, {{-0.16f, 0.09f, 0.08f}, Euler(-35, -25, 0)});
  settle(body.torso.rightHand, {{0.56f, 1.1f, -0.07f}, Euler(70, 90, 0)});
  settle(body.torso.leftHand, {{-0.56f, 1.08f, -0.08f}, Euler(50, -90, 0)});
  body.torso.chest = {Hump(0, 0.8f, phase) * 24, 12 * (1 - fall), 0};
  body.torso.head = {Hump(0, 0.8f, phase) * 30, fall * 40, 0};
  return body;
}

AnimatorGraph::Layer LegsLayer() {
  const SharedClip idle = Standing(0);
  // The four directions share one idle clip, so at a standstill they look the same. A speed of
  // 0.725 is midway between walk and run.
  const auto going = [&](std::string name, Vec3 direction) {
    return AnimatorGraph::State{
        .name = std::move(name),
        .blendBy = "MovementSpeed",
        .blend = {{0.02f, idle}, {0.45f, Stride(kWalk, direction)}, {1, Stride(kRun, direction)}}};
  };
  const Condition grounded = Condition::Is("IsGrounded", 1),
                  upright = Condition::Above("CrouchToStand", 0.5f);
  return {
      .states = {going("Forward", kForward),
                 going("Back", -kForward),
                 going("Right", kRight),
                 going("Left", -kRight),
                 {.name = "Crouch",
                  .blendBy = "MovementSpeed",
                  .blend = {{0.02f, Standing(kSneak.sink)}, {0.5f, Stride(kSneak, kForward)}}},
                 {"Jump", ClipOf(1, WrapMode::Hold, InTheAir)}},
      .transitions = {
          {.to = "Jump", .when = {Condition::Is("IsGrounded", 0)}},
          {.to = "Crouch", .when = {grounded, Condition::Below("CrouchToStand", 0.5f)}},
          {.to = "Back", .when = {grounded, upright, Condition::Below("MovementZ", -0.6f)}},
          {.to = "Right", .when = {grounded, upright, Condition::Above("MovementX", 0.81f)}},
          {.to = "Left", .when = {grounded, upright, Condition::Below("MovementX", -0.81f)}},
          {.to = "Forward",
           .when = {grounded, upright, Condition::Above("MovementZ", -0.55f),
                    Condition::Above("MovementX", -0.75f), Condition::Below("MovementX", 0.75f)}}}};
}

AnimatorGraph::Layer ArmsLayer() {
  const SharedClip still =
      ClipOf(4, WrapMode::Loop, [](float phase) { return Carrying(0, Wave(phase)); });
  // It lasts as long as the running stride and sways twice in it, once for each step.
  const SharedClip running = ClipOf(kRun.seconds, WrapMode::Loop,
                                    [](float phase) { return Carrying(11, Wave(phase * 2) * 2); });
  // Climbs steeply to 0.875 at phase 0.125, about 0.04 seconds into the shot, and then eases to 0,
  // close to where Aim goes on.
  const auto kick = [](float phase) { return Aiming(std::min(phase * 7, 1 - phase)); };
  return {
      .states = {{.name = "Carry",
                  .blendBy = "MovementSpeed",
                  .blend = {{0.3f, still}, {1, running}}},
                 {"Aim", ClipOf(3, WrapMode::Loop,
                                [](float phase) { return Aiming(Wave(phase) * 0.04f); })},
                 {"Fire", ClipOf(0.3f, WrapMode::Once, kick)},
                 {"Reload", ClipOf(2, WrapMode::Once, Reloading)}},
      .transitions = {
          {.to = "Reload", .when = {Condition::Triggered("LoadMagazine")}},
          {.to = "Fire", .when = {Condition::Triggered("Fire")}, .fade = 0.04f},
          {.from = "Carry", .to = "Aim", .when = {Condition::Is("IsUsingWeapon", 1)}},
          {.from = "Aim", .to = "Carry", .when = {Condition::Is("IsUsingWeapon", 0)}, .fade = 0.3f},
          {.from = "Fire", .to = "Aim", .after = 1},
          {.from = "Reload", .to = "Carry", .after = 1}}};
}

AnimatorGraph::Layer WholeBodyLayer() {
  // Place of the right wrist, just outside the rim. Seated mirrors it for the left one, which fits
  // a wheel centred in front of the seat.
  const Pose onWheel{
      Seating::kSteeringWheel + Vec3(Seating::kSteeringRadius + 0.01f, -0.02f, -0.07f),
      Euler(-15, 0, 0)};
  const Pose onKnee{{0.15f, 0.27f, 0.22f}, Euler(5, 0, 80)};
  const Condition alive = Condition::Is("IsDead", 0);
  return {
      .states = {{"OnFoot"},
                 {"Ride", Seated(onKnee)},
                 {"Drive", Seated(onWheel)},
                 {"Dead", ClipOf(1.1f, WrapMode::Hold, Dying)}},
      .transitions = {{.to = "Dead", .when = {Condition::Is("IsDead", 1)}},
                      {.to = "OnFoot", .when = {alive, Condition::Is("Vehicle", 0)}, .fade = 0},
                      {.to = "Ride", .when = {alive, Condition::Is("Vehicle", 1)}, .fade = 0},
                      {.to = "Drive", .when = {alive, Condition::Is("Vehicle", 2)}, .fade = 0}}};
}

}  // namespace

std::shared_ptr<AnimatorGraph> CharacterGraph() {
  // Built on first use and shared by all characters; the parameters are set on each one's
  // Animator, not here.
  return Cached<AnimatorGraph>("Character", [] {
    return std::make_shared<AnimatorGraph>(
        AnimatorGraph{{LegsLayer(), ArmsLayer(), WholeBodyLayer()}});
  });
}

}  // namespace tarvik
