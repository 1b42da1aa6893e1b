/*
 * Works out the resting joints of a land animal from the proportions of its shape. The constructor
 * goes from hips and shoulders to spine, neck, head and legs, each step using the ones before, and
 * lists the bones last because that list reads them all. Points on the tail and the trunk are not
 * stored but computed on request.
 */
#include "content/art/animals/beast.h"

#include <cmath>

namespace tarvik {
namespace {

/// The point reached along an even bend that starts at one pitch and ends at another.
Vec3 AlongBend(float length, float fromPitch, float toPitch, float along) {
  constexpr int kSteps = 8;
  Vec3 point = kZero;
  for (int step = 0; step < kSteps; ++step) {
    // Each of the eight steps takes the pitch at its middle. `along` scales the pitch as well as
    // the length, so a shorter reach follows the same bend: halfway along a bend from 0 to 80
    // degrees, the last step has a pitch of 37.5.
    const float pitch = Lerp(fromPitch, toPitch, along * (step + 0.5f) / kSteps);
    point += Euler(pitch, 0, 0) * kForward * (length * along / kSteps);
  }
  return point;
}

}  // namespace

Beast::Beast(const BeastShape& shape) : shape(shape) {
  const BeastShape::Torso& torso = shape.torso;
  hips = {0, torso.rumpHeight - torso.rump.y, -torso.length / 2};
  // The centre lies one chest radius below height 1, which puts the withers at exactly one
  // shoulder height.
  shoulders = {0, 1 - torso.chest.y, torso.length / 2};
  spine = Normalized(shoulders - hips);
  // The order of the factors matters: swapped, `back` would point into the belly.
  back = Cross(spine, kRight);
  neck = shoulders + spine * (torso.chest.y * 0.35f) +
         back * ((torso.chest.y - shape.neck.base.y) * 0.55f);
  head = {neck + Euler(-shape.neck.rise, 0, 0) * kForward * shape.neck.length,
          Euler(shape.head.droop, 0, 0)};
  for (int index = 0; index < 4; ++index) legs[index] = PlaceLeg(index);
  ListBones();
}

Vec3 Beast::Snout() const {
  return {0, (shape.head.muzzle.y - shape.head.skull.y) * 0.45f, shape.head.length};
}

Vec3 Beast::OnTail(float along) const {
  const BeastShape::Tail& tail = shape.tail;
  const float depth = shape.torso.rump.y;
  const Vec3 root = hips - spine * (depth * 0.7f) + back * ((depth - tail.root) * 0.55f);
  const Vec3 out = AlongBend(tail.length, tail.droop, tail.droop - tail.curl, along);
  // The bend is reckoned forwards, so z is turned round to lead the tail away behind.
  return root + Vec3(0, out.y, -out.z);
}

Vec3 Beast::OnTrunk(float along) const {
  const Vec3 root = OnHead(Snout() - kForward * shape.head.muzzle.y);
  // A pitch of 90 points straight down, so ending at 108 curls the tip back towards the legs.
  return root + AlongBend(shape.head.trunk, shape.head.droop + 14, 108, along);
}

Beast::Leg Beast::PlaceLeg(int index) const {
  const BeastShape::Legs& build = shape.legs;
  const bool isFore = index < kRightHind;
  const bool isArm = isFore && IsUpright();
  const Vec3 out = index % 2 ? -kRight : kRight;
  const Vec2 girth = isFore ? shape.torso.chest : shape.torso.rump;

  // Three bones a leg, in the order in which `ListBones` adds them: the right hind leg, index 2,
  // starts at 8 + 6 = 14.
  Leg leg{kFirstLeg + 3 * index, isFore};
  leg.root = (isFore ? shoulders : hips) + out * (girth.x * (isArm ? 1.05f : 0.62f));
  const float height = leg.root.y - (isArm ? build.hands : 0);
  const float heel = isFore ? 0 : build.heel;
  const float ahead = isFore ? 0.02f : heel - build.bend * 0.9f;
  const float aside = isArm ? build.thigh * 0.6f : build.splay;
  leg.toe = leg.root + Vec3(0, -height, ahead * height) + out * aside;
  // In a hind leg `heel` cancels out between toe and hock: a longer heel moves the toe forward and
  // leaves the hock 0.9 * `bend` * `height` behind the root.
  leg.hock = leg.toe + Vec3(0, build.hock * (isFore ? 0.85f : 1), -heel) * height;
  leg.knee = Lerp(leg.root, leg.hock, 0.5f) + out * (aside * 0.5f) +
             kForward * (build.bend * height * (isFore ? -0.4f : 1));
  return leg;
}

void Beast::ListBones() {
  const Vec2 skull = shape.head.skull;
  const Vec3 earWay = Euler(0, 0, -shape.ears.spread * 0.7f - 14) * kUp;
  const Vec3 ear = OnHead(Vec3(earWay.x * skull.x, earWay.y * skull.y, -0.25f * skull.y) * 0.8f);
  // The order has to match `BoneIndex`, since bones are referred to by number. The trunk's come
  // last, so that their absence shifts no other bone.
  bones = {{"Body", -1, Lerp(hips, shoulders, 0.5f)},
           {"Neck", kBody, neck},
           {"Head", kNeck, head.position},
           {"Jaw", kHead, OnHead({0, -0.55f * skull.y, 0})},
           {"RightEar", kHead, ear},
           {"LeftEar", kHead, {-ear.x, ear.y, ear.z}},
           {"Tail", kBody, OnTail(0)},
           {"TailTip", kTail, OnTail(0.45f)}};
  const std::string names[] = {"RightFore", "LeftFore", "RightHind", "LeftHind"};
  for (int index = 0; index < 4; ++index) {
    const Leg& leg = legs[index];
    bones.push_back({names[index] + "Thigh", kBody, leg.root});
    bones.push_back({names[index] + "Shin", leg.bone, leg.knee});
    bones.push_back({names[index] + "Foot", leg.bone + 1, leg.hock});
  }
  if (shape.head.trunk > 0) {
    bones.push_back({"Trunk", kHead, OnTrunk(0.2f)});
    bones.push_back({"TrunkTip", kTrunk, OnTrunk(0.6f)});
  }
}

}  // namespace tarvik
