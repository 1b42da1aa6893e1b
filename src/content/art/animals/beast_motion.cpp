/*
 * Computes an animal's animation clips from formulas instead of stored keyframes. Each clip method
 * hands Record a function that fills a Posture for a phase from 0 to 1, and Write turns that
 * posture into bone transforms. Feet are given as places on the ground, and WriteLeg solves the
 * joints so that they stay there while the body moves. Walking and running first pass through
 * FitStride, which matches the feet to the travelling speed. AnimateBeast makes one Choreographer
 * and collects its clips.
 */
#include <algorithm>
#include <cmath>

#include "content/art/animals/beast.h"
#include "platform/animation/inverse_kinematics.h"

namespace tarvik {
namespace {

using Gait = BeastShape::Gait;
using Strike = BeastShape::Strike;

/// How an animal holds itself at one moment, beside its rest. Lengths are in shoulder heights and
/// turns are Euler angles.
struct Posture {
  // The move is an offset from the toe's resting place, not from where the body has carried it.
  struct Foot {
    Vec3 move = kZero;
    float fold = 0;  ///< degrees that it trails behind its last joint
  };

  Vec3 shift = kZero, tilt = kZero;  ///< of the body
  Vec3 neck = kZero, head = kZero;
  Vec3 tail = kZero;   ///< a positive pitch lifts it
  Vec3 trunk = kZero;  ///< a negative pitch lifts it
  float jaw = 0;
  float ears = 0;  ///< degrees laid back
  std::array<Foot, 4> feet;
  // Needed for falling: feet pinned to the ground would hold the legs down while the body rolls
  // over.
  float limp = 0;  ///< 0 keeps the feet on the ground, 1 lets them go with the body
};

/// The rhythm of one way of moving at one speed.
struct Stride {
  float seconds;
  float sweep;   ///< how far a foot travels back while it is down
  float stance;  ///< the share of the time that it is
  float lift;
  std::array<float, 4> footfalls;  ///< when each foot comes down
};

enum class Mood { Calm, Fleeing, Charging };

class Choreographer {
 public:
  explicit Choreographer(const Beast& beast)
      : beast(beast), shape(beast.shape), legHeight(beast.hips.y), feeding(FeedingPosture()) {}

  SharedClip Idle() const;
  SharedClip Feed(bool tearing) const;
  SharedClip Walk(float speed) const;
  SharedClip Run(float speed, Mood mood) const;
  SharedClip Flinch() const;
  SharedClip Threaten() const;
  SharedClip Attack() const;
  SharedClip Die() const;

 private:
  SharedClip Record(float seconds, WrapMode wrap, int steps,
                    const std::function<void(Posture&, float phase)>& motion) const;
  void Write(const Posture& posture, AnimationClip::Frame& frame) const;
  void WriteLeg(const Beast::Leg& leg, const Posture::Foot& foot, const Posture& posture,
                AnimationClip::Frame& frame) const;
  Posture FeedingPosture() const;
  /// Sets how long a foot stays down so that it moves back at exactly `speed`.
  Stride FitStride(Stride stride, float speed) const;
  void Step(Posture& posture, const Stride& stride, float phase) const;
  /// Brings the neck a share of the way to level while the head keeps its bearing.
  void Stretch(Posture& posture, float share) const;
  /// With its legs out sideways it goes by bending from side to side.
  bool Sprawls() const { return shape.legs.splay > legHeight / 2; }
  /// Seconds that the legs take to swing, as a pendulum of their length would.
  float Beat() const { return std::sqrt(legHeight * shape.height); }

  // Held by reference, so the beast has to outlive the Choreographer.
  const Beast& beast;
  const BeastShape& shape;
  const float legHeight;
  // Members are initialised in the order of declaration, and FeedingPosture reads beast and shape,
  // so this one has to stay below them.
  const Posture feeding;
};

SharedClip Choreographer::Record(float seconds, WrapMode wrap, int steps,
                                 const std::function<void(Posture&, float)>& motion) const {
  // Each frame starts from a fresh Posture, so motions depend on the phase alone and carry nothing
  // over. The lambdas capture by reference, so sampling has to be finished before this returns.
  return AnimationClip::Sample(seconds, wrap, steps, [&](AnimationClip::Frame& frame) {
    Posture posture;
    motion(posture, frame.phase);
    Write(posture, frame);
  });
}

void Choreographer::Write(const Posture& posture, AnimationClip::Frame& frame) const {
  const auto turn = [&](int bone, Vec3 degrees) { frame.Turn(beast.bones[bone].name, degrees); };
  // Postures are measured in shoulder heights and bones in world units, so offsets are scaled here
  // and turns are not.
  frame.Set(beast.bones[Beast::kBody].name, {posture.shift * shape.height, Euler(posture.tilt)});
  turn(Beast::kNeck, posture.neck);
  turn(Beast::kHead, posture.head);
  turn(Beast::kJaw, kRight * posture.jaw);
  // Hanging ears swing about the vertical, while standing ones pitch back with a slight turn. The
  // left ear gets the opposite yaw to mirror the right.
  const Vec3 ear = (shape.ears.Hang() ? Vec3(0, 0.6f, 0) : Vec3(-1, 0.3f, 0)) * posture.ears;
  turn(Beast::kRightEar, ear);
  turn(Beast::kLeftEar, {ear.x, -ear.y, 0});
  turn(Beast::kTail, posture.tail);
  // The tip repeats the sideways swing in full but only a fifth of the pitch, so lifting the tail
  // does not curl it over.
  turn(Beast::kTailTip, posture.tail * Vec3(0.2f, 1, 1));
  if (shape.head.trunk > 0) {
    turn(Beast::kTrunk, posture.trunk);
    turn(Beast::kTrunkTip, posture.trunk);
  }
  for (int leg = 0; leg < 4; ++leg) WriteLeg(beast.legs[leg], posture.feet[leg], posture, frame);
}

void Choreographer::WriteLeg(const Beast::Leg& leg, const Posture::Foot& foot,
                             const Posture& posture, AnimationClip::Frame& frame) const {
  // The arms of an upright animal do not stand on the ground, so they go with the body in every
  // clip.
  const float limp = leg.isFore && beast.IsUpright() ? 1 : posture.limp;
  const Vec3 pivot = beast.bones[Beast::kBody].position;
  const Quat level = Inverse(Euler(posture.tilt));
  const Vec3 wanted = leg.toe + foot.move;
  // Leg bones are carried by the body, so its shift and tilt are taken out of the target
  // beforehand. If the body sinks by 0.1, the toe is aimed 0.1 higher in body space and ends up
  // where it was wanted.
  const Vec3 toe = Lerp(pivot + level * (wanted - pivot - posture.shift), wanted, limp);

  // The last bone leans with the leg, but one that lies along the ground cannot lean back.
  const Vec3 cannon = leg.toe - leg.hock;
  // 1 for an upright last bone and 0 for one that lies flat.
  const float upright = -Normalized(cannon).y;
  float lean = -Degrees(std::atan2(foot.move.z, leg.root.y - leg.toe.y));
  // A foot 0.25 ahead under a root 0.5 high gives a lean of -26.6 degrees. With the last bone at
  // 60 degrees from upright the factor is 0.25, which leaves about -6.6.
  if (lean < 0) lean *= upright * upright;
  const Quat standing = Slerp(level, kIdentity, limp) * Euler(lean, 0, 0);
  const Vec3 hock = toe - standing * cannon;

  // What the leg cannot reach, its shoulder or hip makes up by sliding under the skin.
  const float upper = Distance(leg.root, leg.knee), lower = Distance(leg.knee, leg.hock);
  // With bones of 0.3 and 0.25 and a hock 0.6 away, the root slides 0.05 towards the hock. Within
  // reach it stays at its resting place.
  const Vec3 root = hock + ClampLength(leg.root - hock, upper + lower);
  const Vec3 straight = leg.hock - leg.root;
  // The knee keeps bending to the side it has at rest: its offset from the line between root and
  // hock is turned along with that line. The resting knee must therefore lie off the line, or
  // there would be no direction to take.
  const Vec3 bend = FromToRotation(straight, hock - root) *
                    Normalized(ProjectOnPlane(leg.knee - leg.root, straight));
  const Vec3 knee = MiddleJoint(root, hock, upper, lower, bend);
  const Quat thigh = FromToRotation(leg.knee - leg.root, knee - root);
  const Quat shin = FromToRotation(leg.hock - leg.knee, hock - knee);
  // thigh, shin and standing are all measured in the body's space. Each bone below the first
  // inherits its parent's turn, so that turn is undone before its own is applied.
  frame.Set(beast.bones[leg.bone].name, {(root - leg.root) * shape.height, thigh});
  frame.Set(beast.bones[leg.bone + 1].name, {kZero, Inverse(thigh) * shin});
  frame.Set(beast.bones[leg.bone + 2].name,
            {kZero, Inverse(shin) * standing * Euler(foot.fold * upright * upright, 0, 0)});
}

Posture Choreographer::FeedingPosture() const {
  constexpr float kMuzzleHeight = 0.05f, kHeadDroop = 68;
  Posture posture;
  const Vec3 pivot = beast.bones[Beast::kBody].position;
  // Bows by degrees until the muzzle is at the grass, or the neck goes no further.
  for (float bow = 0; bow <= shape.neck.reach; bow += 2) {
    const float share = bow / shape.neck.reach;
    // At a bow of 40 degrees the body tips by 4.4, or by 17.6 if the animal stands upright.
    posture.tilt.x = std::min(bow * 0.11f, 9.f) * (beast.IsUpright() ? 4 : 1);
    posture.shift.y = -std::sin(Radians(posture.tilt.x)) * shape.torso.length / 2;
    posture.neck.x = bow;
    const float droop = Lerp(0, kHeadDroop - shape.head.droop, std::min(share, bow / 70));
    // Takes back what neck and body add, so that the head's total pitch change is droop. With a
    // bow of 60, a tilt of 6.6 and a droop of 50 this is -16.6, and the three add up to 50.
    posture.head.x = droop - bow - posture.tilt.x;
    // Follows the chain from body to neck to head as the skeleton will, so it has to agree with
    // the way Write applies these turns.
    const Vec3 muzzle = pivot + posture.shift + Euler(posture.tilt) * (beast.neck - pivot) +
                        Euler(posture.tilt + posture.neck) * (beast.head.position - beast.neck) +
                        Euler(droop, 0, 0) * beast.head.rotation * beast.Snout();
    // Stops at the first step that is low enough. If none is, the posture of the last step stands.
    if (muzzle.y < kMuzzleHeight + shape.head.muzzle.y) break;
  }
  return posture;
}

void Choreographer::Stretch(Posture& posture, float share) const {
  // With a rise of 50 degrees and a share of 0.8 the neck comes down by 40, unless its reach is
  // less. A neck that already points below level is left alone.
  const float bow = std::clamp(shape.neck.rise * share, 0.f, shape.neck.reach);
  posture.neck.x += bow;
  posture.head.x -= bow;
}

SharedClip Choreographer::Idle() const {
  // Phases are multiplied by whole numbers so that the waves end where they began and the loop has
  // no jump. The other looping clips follow the same rule.
  return Record(7, WrapMode::Loop, 56, [&](Posture& posture, float t) {
    // The three steps weigh 1, -2 and 1: the look goes to one side, across to the other, and is
    // back at 0 before the loop closes.
    const float glance =
        SmoothStep(0.1f, 0.18f, t) - 2 * SmoothStep(0.4f, 0.52f, t) + SmoothStep(0.75f, 0.85f, t);
    // Subtracting 1 keeps the breathing at or below the resting height, so the legs are not pulled
    // longer than they stand.
    posture.shift.y = 0.005f * (Wave(3 * t) - 1);
    posture.neck = {2 * Wave(2 * t), 11 * glance, 0};
    posture.head = {0, 18 * glance, 0};
    posture.ears = 30 * (Pulse(t, 0.28f, 0.3f, 0.34f) + Pulse(t, 0.88f, 0.91f, 0.95f));
    posture.tail.y = 12 * Wave(3 * t);
    posture.trunk = {-7 + 7 * Wave(2 * t + 0.25f), 0, 7 * Wave(t)};
  });
}

SharedClip Choreographer::Feed(bool tearing) const {
  return Record(tearing ? 2 : 5, WrapMode::Loop, 50, [&](Posture& posture, float t) {
    // Replaces the blank posture with the one found at construction, so the changes below are
    // added to a muzzle that is already down.
    posture = feeding;
    const float tug = Pulse(t, 0.55f, 0.7f, 0.95f);
    posture.neck += Vec3(tug * (tearing ? -14 : -7), 4 * Wave(t), 0);
    // Multiplying by tug confines the shaking to the moments when the head pulls back.
    posture.head += tearing ? Vec3(0, 14 * tug * Wave(6 * t), 0) : Vec3(2.5f * Wave(5 * t), 0, 0);
    posture.shift.z = tearing ? -0.05f * tug : 0;
    posture.jaw = tearing ? 11 + 11 * Wave(4 * t) : 4 + 4 * Wave(10 * t);
    posture.ears = 25 * Pulse(t, 0.2f, 0.24f, 0.3f);
    // The opposite pitch cancels the body's bow, so the tail keeps its resting angle.
    posture.tail = {-posture.tilt.x, 14 * Wave(2 * t), 0};
    posture.trunk.x = -18 + 65 * Pulse(t, 0.35f, 0.7f, 1);
    posture.feet[Beast::kRightFore].move.z = 0.1f * legHeight;
    posture.feet[Beast::kLeftFore].move.z = -0.12f * legHeight;
  });
}

Stride Choreographer::FitStride(Stride stride, float speed) const {
  // Speed has to be above zero, since the next steps divide by it.
  const float unitsPerSecond = speed / shape.height;
  // A slow animal takes longer over a stride, and then shortens it; a fast one has more air time.
  const float unhurried = stride.sweep / (stride.stance * unitsPerSecond);
  // Take 0.6 seconds, a sweep of 0.48 and a stance of 0.6. At speed 1 the stride lasts 0.8 seconds
  // with nothing else changed. At 4 it stays at 0.6 seconds and the stance falls to 0.2. At 0.25
  // it stops at 1.32 seconds and the sweep shrinks to 0.198.
  stride.seconds = Clamp(unhurried, stride.seconds, 2.2f * stride.seconds);
  const float travel = unitsPerSecond * stride.seconds;
  stride.sweep = std::min(stride.sweep, stride.stance * travel);
  stride.stance = stride.sweep / travel;
  return stride;
}

void Choreographer::Step(Posture& posture, const Stride& stride, float phase) const {
  for (int leg = 0; leg < 4; ++leg) {
    // Counted from the foot's own landing, so 0 is touchdown and values from the stance on are the
    // swing.
    const float t = Repeat(phase - stride.footfalls[leg], 1);
    const bool isFore = beast.legs[leg].isFore;
    Posture::Foot& foot = posture.feet[leg];
    if (isFore && beast.IsUpright()) {
      const float swing = Wave(t + 0.25f);
      foot = {{0, stride.lift * (1 + swing), 0.5f * stride.sweep * swing}, -25};
    } else if (t < stride.stance) {
      // Runs evenly from half a sweep ahead to half a sweep behind. An even pace is what keeps the
      // foot from sliding over the ground.
      foot.move.z = stride.sweep * (0.5f - t / stride.stance);
    } else {
      const float swing = InverseLerp(stride.stance, 1, t);
      // The shorter the stance, the more the foot overshoots behind and ahead. The wave is 0 at
      // both ends of the swing, so the foot still leaves and lands where the stance expects it.
      const float followThrough = 0.3f * InverseLerp(0.65f, 0.25f, stride.stance) * Wave(swing);
      foot.move.z = -stride.sweep * (0.5f * Wave(swing / 2 + 0.25f) + followThrough);
      // The root makes the foot rise and drop quickly. The max guards it against a wave that
      // rounding has put just below zero.
      foot.move.y = stride.lift * std::sqrt(std::max(Wave(swing / 2), 0.f));
      // A higher lift folds the foot more: a walking forefoot, lifted 0.07 of the leg's height,
      // reaches 50 * 1.21 = 60.5 degrees.
      foot.fold =
          (isFore ? 50 : 22) * (1 + stride.lift / legHeight * 3) * Pulse(swing, 0, 0.45f, 1);
    }
  }
}

SharedClip Choreographer::Walk(float speed) const {
  // A hopping animal has no walk, so it hops at walking speed instead.
  if (shape.gait == Gait::Hop) return Run(speed, Mood::Calm);
  // The feet come down one by one, a quarter of a stride apart.
  Stride stride = FitStride({std::max(0.8f * Beat(), 0.36f),
                             0.8f * legHeight,
                             0.62f,
                             0.07f * legHeight,
                             {0.25f, 0.75f, 0, 0.5f}},
                            speed);
  // Too fast to keep three feet down, it trots.
  if (stride.stance < 0.5f || beast.IsUpright()) stride.footfalls = {0.5f, 0, 0, 0.5f};
  return Record(stride.seconds, WrapMode::Loop, 32, [&](Posture& posture, float t) {
    Step(posture, stride, t);
    const float waddle = Sprawls() ? 5 : 1;
    posture.shift.y = legHeight * (-0.035f + 0.012f * Wave(2 * t - 0.35f));
    posture.tilt = {0, waddle * Wave(t - 0.25f), 1.5f * Wave(t)};
    Stretch(posture, 0.22f);
    // The neck turns against the waddle, so the head keeps facing ahead.
    posture.neck += Vec3(2.5f * Wave(2 * t), -posture.tilt.y, 0);
    posture.tail.y = 10 * Wave(t + 0.1f);
    posture.trunk = {-4, 0, 6 * Wave(t)};
    posture.ears = 5 * Wave(t);
  });
}

SharedClip Choreographer::Run(float speed, Mood mood) const {
  const bool leaps = shape.gait != Gait::Trot;
  const std::array<float, 4> footfalls = shape.gait == Gait::Hop ? std::array{0.5f, 0.56f, 0.f, 0.f}
                                         : leaps ? std::array{0.46f, 0.58f, 0.f, 0.11f}
                                                 : std::array{0.5f, 0.f, 0.f, 0.5f};
  // A stance well below half leaves moments with no foot on the ground, which is what the leaping
  // gaits need.
  const Stride stride = FitStride({std::max(0.56f * Beat(), 0.3f), legHeight, leaps ? 0.36f : 0.5f,
                                   (leaps ? 0.2f : 0.13f) * legHeight, footfalls},
                                  speed);
  // sweep is at most legHeight, so the first factor does not exceed 1. At half of shape.run the
  // second is 0.8.
  const float effort = stride.sweep / legHeight * Lerp(0.6f, 1, speed / shape.run);
  return Record(stride.seconds, WrapMode::Loop, 40, [&](Posture& posture, float t) {
    Step(posture, stride, t);
    if (leaps) {
      // Highest between the hind feet's push and the forefeet's landing.
      const float spring = effort * (shape.gait == Gait::Hop ? 0.2f : 0.06f);
      posture.shift.y = legHeight * (spring * (0.8f + Wave(t - 0.12f)) - 0.09f * effort);
      posture.tilt.x = -8 * effort * Wave(t + 0.08f);
    } else {
      posture.shift.y = legHeight * (-0.06f + 0.025f * Wave(2 * t - 0.55f));
      posture.tilt = {beast.IsUpright() ? 16.f : 0, Sprawls() ? 7 * Wave(t) : 0, 0};
    }
    Stretch(posture, mood == Mood::Charging ? 0.8f : mood == Mood::Fleeing ? 0.5f : 0.35f);
    // Neck and head together take back nine tenths of the body's pitch. For a tilt of -8 that is 4
    // and 3.2, so the head rocks by just 0.8.
    posture.neck.x -= 0.5f * posture.tilt.x;
    posture.head.x -= 0.4f * posture.tilt.x;
    posture.ears = effort * (mood == Mood::Calm ? 20 : 45) + 6 * Wave(t);
    const float streaming = shape.tail.droop * 0.6f + (mood == Mood::Fleeing ? 15 : 0);
    posture.tail =
        Sprawls() ? Vec3(0, 14 * Wave(t - 0.2f), 0) : Vec3(streaming + 12 * Wave(t - 0.3f), 0, 0);
    posture.trunk.x = (mood == Mood::Charging ? -55 : -8) + 6 * Wave(2 * t);
    if (mood == Mood::Charging && shape.strike == Strike::Butt) posture.head.x += 20;
    if (mood == Mood::Charging && shape.strike != Strike::Butt) posture.jaw = 24;
  });
}

SharedClip Choreographer::Flinch() const {
  return Record(0.5f, WrapMode::Hold, 15, [&](Posture& posture, float t) {
    // The pulse would end at 1.25, past the end of the clip, so the held last frame still shows
    // some of the recoil.
    const float jolt = Pulse(t, 0, 0.2f, 1.25f);
    posture.shift = Vec3(0.05f, -0.13f, -0.1f) * (legHeight * jolt);
    posture.tilt = Vec3(-5, 5, -7) * jolt;
    posture.neck = Vec3(-12, -14, 0) * jolt;
    posture.head = Vec3(-14, -10, 0) * jolt;
    posture.jaw = 25 * jolt;
    posture.ears = 50 * jolt;
    posture.trunk.x = -45 * jolt;
  });
}

SharedClip Choreographer::Threaten() const {
  return Record(1.6f, WrapMode::Loop, 32, [&](Posture& posture, float t) {
    posture.shift = Vec3(0, -0.07f + 0.01f * Wave(2 * t), -0.03f) * legHeight;
    posture.tilt.x = 4;
    Stretch(posture, 0.8f);
    posture.ears = shape.ears.Hang() ? -45 : 45;
    posture.tail = {shape.tail.droop * 0.4f, 22 * Wave(2 * t), 0};
    posture.trunk.x = -60 + 10 * Wave(t);
    if (beast.IsUpright()) {
      for (int arm : {Beast::kRightFore, Beast::kLeftFore}) {
        // Neighbouring arm numbers are half a wave apart, so the fists beat in turn.
        const float drum = 0.07f * Wave(3 * t + 0.5f * arm);
        posture.feet[arm] = {{-0.5f * beast.legs[arm].toe.x, 0.42f, 0.27f + drum}, -50};
      }
    }
    if (shape.strike == Strike::Butt && shape.head.trunk == 0) {
      const float paw = Pulse(t, 0.1f, 0.3f, 0.5f), scrape = Pulse(t, 0.4f, 0.6f, 0.9f);
      posture.head += Vec3(16, 0, 7 * Wave(t));
      // The paw lifts and reaches ahead, then drags back past its resting place as the scrape
      // takes over.
      posture.feet[Beast::kRightFore] = {
          Vec3(0, 0.12f * paw, 0.25f * paw - 0.2f * scrape) * legHeight, 40 * paw};
    } else {
      posture.head += Vec3(-12, 6 * Wave(t), 0);
      posture.jaw = 14 + 20 * Pulse(t, 0.15f, 0.4f, 0.85f);
    }
  });
}

SharedClip Choreographer::Attack() const {
  return Record(1, WrapMode::Loop, 30, [&](Posture& posture, float t) {
    // The blow starts at 0.17, the very moment the wind-up peaks, so the body goes from drawing
    // back to lunging without a pause.
    const float windUp = Pulse(t, 0, 0.17f, 0.31f), blow = Pulse(t, 0.17f, 0.3f, 0.85f);
    posture.shift = Vec3(0, -0.06f, 0.3f * blow - 0.12f * windUp) * legHeight;
    posture.ears = 45;
    posture.tail.x = shape.tail.droop * 0.4f;
    posture.trunk.x = -20 - 50 * blow;
    Stretch(posture, 0.7f);
    if (shape.strike == Strike::Butt) {
      posture.neck.x += 14 * windUp - 18 * blow;
      posture.head += Vec3(18 + 14 * windUp - 30 * blow, 0, 16 * blow);
      return;
    }
    posture.jaw = 8 + 34 * Pulse(t, 0, 0.22f, 0.36f);
    posture.head += Vec3(-20 * windUp, 13 * blow * Wave(5 * t), 0);
    if (shape.strike != Strike::Swipe) return;
    // Rears up, and comes down with one paw.
    const float rear = Pulse(t, 0, 0.2f, 0.55f), swipe = Pulse(t, 0.02f, 0.2f, 0.5f);
    const float rise = beast.IsUpright() ? 0 : rear * shape.torso.length * 0.22f;
    posture.tilt = {beast.IsUpright() ? 25 * blow - 10 * windUp : -25 * rear, -10 * blow, 0};
    posture.shift.y += rise;
    posture.head.x += 20 * rear;
    // Forefeet are pinned to the ground unless moved, so they have to be raised along with the
    // chest. With a torso length of 1 the rise is 0.22 at its peak, and the left paw goes up by
    // 0.57.
    posture.feet[Beast::kRightFore] = {{0, 0.6f * swipe + 2 * rise, 0.4f * swipe + 0.2f * blow}};
    posture.feet[Beast::kLeftFore] = {{0, 2.6f * rise, 0.15f * rear}, 45 * rear};
  });
}

SharedClip Choreographer::Die() const {
  const BeastShape::Torso& torso = shape.torso;
  const bool isFlat = Sprawls();
  // The body's half thickness in the direction it comes to rest on: a sprawling animal rolls onto
  // its back, others onto their side.
  const float flank = isFlat ? torso.belly.y : std::max(torso.belly.x, torso.chest.x);
  const float drop = beast.bones[Beast::kBody].position.y - flank;
  const float reach = std::max(shape.neck.length, 0.3f);
  // The angle that lets the side of the head down to the ground. With a flank of 0.25, a skull of
  // 0.1 and a reach of 0.3 it is 30 degrees. A skull wider than the flank needs none.
  const float neckFall = Degrees(std::asin(Clamp01((flank - shape.head.skull.x) / reach)));
  const float seconds = Clamp(0.7f + 0.45f * Beat(), 0.8f, 1.4f);
  return Record(seconds, WrapMode::Hold, 30, [&](Posture& posture, float t) {
    const float buckle = SmoothStep(0, 0.35f, t), settle = SmoothStep(0.5f, 0.95f, t);
    // Squared, so the fall gathers speed. It is complete at 0.68, where the bounce begins.
    const float topple = std::pow(InverseLerp(0.1f, 0.68f, t), 2.f);
    const float bounce = Pulse(t, 0.68f, 0.76f, 0.92f), gasp = Pulse(t, 0, 0.15f, 0.5f);
    posture.shift.y = -drop * (0.25f * buckle + 0.75f * topple) + 0.03f * bounce;
    posture.tilt = {9 * Pulse(t, 0, 0.3f, 0.7f), 0, (isFlat ? 178 : 88) * topple + 5 * bounce};
    // The feet hold while the legs buckle, then come free by the time the body is down.
    posture.limp = SmoothStep(0.25f, 0.68f, t);
    Stretch(posture, 0.5f * settle);
    posture.neck.x -= 14 * gasp;
    // It lies on its left, so that is where its neck, tail and upper legs sink.
    const float sink = isFlat ? 0 : settle;
    posture.neck.y = -neckFall * sink;
    posture.head += Vec3(-10 * settle, 0.8f * neckFall * sink, -20 * sink);
    posture.jaw = 20 * gasp + 9 * settle;
    posture.ears = 35 * buckle;
    posture.tail = {isFlat ? shape.tail.droop * settle : 0, 14 * sink, 0};
    posture.trunk = Vec3(15, 0, -8) * sink;
    const float sprawl[] = {0.22f, -0.12f, -0.25f, 0.1f};
    for (int leg = 0; leg < 4; ++leg) {
      // Cancels the toe's own sideways place, so the toes of both sides settle at 2 * shin -
      // flank, close to the ground on the left. With a flank of 0.25 and a shin of 0.04 that is
      // -0.17.
      const float across = sink * (-beast.legs[leg].toe.x - flank + 2 * shape.legs.shin);
      posture.feet[leg] = {{across, 0.1f * legHeight * topple, sprawl[leg] * legHeight * settle},
                           (leg < Beast::kRightHind ? 35 : 10) * topple};
    }
  });
}

}  // namespace

// The speeds in pace have to be above zero, because Walk and Run hand them to FitStride as
// divisors.
ClipSet AnimateBeast(const Beast& beast, const AnimalPace& pace) {
  using namespace AnimalClip;
  const Choreographer moves(beast);
  return {{kIdle, moves.Idle()},
          {kGraze, moves.Feed(false)},
          {kWalk, moves.Walk(pace.walk)},
          {kRun, moves.Run(pace.run, Mood::Calm)},
          {kHit, moves.Flinch()},
          {kDead, moves.Die()},
          {kEscape, moves.Run(pace.escape, Mood::Fleeing)},
          {kAttack, moves.Attack()},
          {kAttackIdle, moves.Threaten()},
          {kAttackRun, moves.Run(pace.attackRun, Mood::Charging)},
          {kEating, moves.Feed(true)}};
}

}  // namespace tarvik
