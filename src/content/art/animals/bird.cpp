/*
 * Builds a bird's figure and its clips from one BirdShape. ModelBird lays body, head, wings and
 * tail into one MeshBuilder, measured in wing lengths, lifts the lot onto its belly, adds bones
 * and hit boxes and lets Figure::Finish bring it all to metres. AnimateBird poses the same bones
 * by name, through Fly for flapping and gliding and through Fall for dying. BoneIndex and
 * kBoneNames tie the two together, so mesh, skeleton and clips have to agree on their order.
 */
#include "content/art/animals/bird.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

using Face = MeshBuilder::Face;

// The values are indices into Figure::bones. Each hand comes right after its wing, because
// AddWings reaches it by adding 1.
enum BoneIndex { kBody, kHead, kTail, kRightWing, kRightHand, kLeftWing, kLeftHand };
constexpr const char* kBoneNames[] = {"Body",      "Head",     "Tail",    "RightWing",
                                      "RightHand", "LeftWing", "LeftHand"};

constexpr float kWrist = 0.45f;  ///< how far along the wing it bends
/// No bird's box is smaller than this many metres, or the small ones could never be hit.
constexpr float kLeastTarget = 0.16f;

Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// The body lies along z about the origin until the whole bird is lifted onto its belly.
Vec3 Shoulder(const BirdShape& bird) {
  return {bird.body.girth * 0.6f, bird.body.girth * 0.45f, bird.body.length * 0.26f};
}
Vec3 NeckRoot(const BirdShape& bird) {
  return {0, bird.body.girth * 0.2f, bird.body.length * 0.45f};
}
Vec3 HeadCenter(const BirdShape& bird) {
  return NeckRoot(bird) + Vec3(0, 0.25f, 1) * (bird.body.neck + bird.body.head * 0.4f);
}
Vec3 TailRoot(const BirdShape& bird) {
  return {0, bird.body.girth * 0.2f, bird.body.length * -0.42f};
}
float MetresPerUnit(const BirdShape& bird) { return bird.span / (2 * (1 + Shoulder(bird).x)); }

/// A point of the right wing, by its shares of the way to the tip and to the trailing edge.
Vec3 OnWing(const BirdShape& bird, float out, float aft) {
  const BirdShape::Wing& wing = bird.wing;
  const float hand = InverseLerp(kWrist, 1, out);
  const float lead = 0.07f * InverseLerp(0, kWrist, out) - (0.07f + wing.sweep) * hand * hand;
  const float chord = wing.chord * Lerp(1, wing.taper, hand * hand);
  // Half a sine over the root of `aft`: 0 at both edges and highest, at 9% of the chord, where
  // `aft` is 0.25, so the wing bulges ahead of its middle.
  const float camber = 0.09f * chord * Wave(std::sqrt(aft) / 2);
  return Shoulder(bird) + Vec3(out, camber, lead - chord * aft);
}

/// A feathered sheet: one colour from above and another from below.
void AddVane(MeshBuilder& mesh, const std::vector<Vec3>& clockwise, Color above, Color below) {
  mesh.Paint(above).Polygon(clockwise).AddBacks().Paint([&](const Face&) { return below; });
}

void AddBody(const BirdShape& bird, MeshBuilder& mesh) {
  const BirdShape::Plumage& plumage = bird.plumage;
  const float length = bird.body.length, girth = bird.body.girth, head = bird.body.head;
  // Thinner sections sit higher, so the belly tapers more than the back. The full one reaches down
  // to -girth, which ModelBird's lift brings to 0.
  const auto at = [&](float along, float size) {
    return MeshBuilder::Section{{0, girth * 0.25f * (1 - size), length * along},
                                Vec2(girth * size)};
  };
  mesh.Bone(kBody)
      .Loft({at(-0.58f, 0.2f), at(-0.35f, 0.58f), at(-0.08f, 0.93f), at(0.16f, 1), at(0.36f, 0.82f),
             at(0.5f, 0.45f)})
      .Paint([&](const Face& face) {
        if (face.center.z > length * 0.16f && face.normal.y < 0.8f) return Hex(plumage.breast);
        return Hex(face.normal.y > 0.3f ? plumage.back : plumage.belly);
      });
  const Vec3 root = NeckRoot(bird), center = HeadCenter(bird);
  const Vec2 neck(std::min(head * 0.72f, girth * 0.8f));
  // The neck starts on the body's bone, half a girth behind its root, and goes on with the head's,
  // so it stretches without tearing when the head turns.
  mesh.Loft({{root - kForward * (girth * 0.5f), Vec2(girth * 0.72f), kBody, Hex(plumage.breast)},
             {Lerp(root, center, 0.15f), neck * 1.1f, kHead, Hex(plumage.collar)},
             {Lerp(root, center, 0.35f), neck, kHead, Hex(plumage.head)},
             {center, neck}});
  mesh.Bone(kBody).Paint(Hex(plumage.feet)).Mirrored([&] {
    const Vec3 hip(girth * 0.3f, -girth * 0.62f, -length * 0.2f);
    mesh.Cone(hip, hip + Vec3(0, girth * 0.05f, -length * 0.32f), girth * 0.1f, girth * 0.17f, 3);
  });
}

void AddOwlFace(const BirdShape& bird, MeshBuilder& mesh) {
  const float head = bird.body.head;
  // Each smaller disc reaches further ahead, 0.42, 0.47 and then 0.52 heads, so it shows in front
  // of the last. AddHead's Mirrored supplies the other side.
  const auto disc = [&](uint32_t color, float radius, float ahead) {
    const Vec3 eye(head * 0.38f, head * 0.12f, head * 0.5f), way = Normalized(Vec3(0.25f, 0, 1));
    mesh.Paint(Hex(color)).Cylinder(eye, eye + way * (head * ahead), head * radius, 6);
  };
  disc(bird.plumage.cheeks, 0.52f, 0.42f);
  disc(bird.plumage.eyes, 0.27f, 0.47f);
  disc(0x14100e, 0.13f, 0.52f);
  mesh.Paint(Hex(bird.plumage.tips));
  mesh.Cone(Vec3(0.45f, 0.65f, 0.3f) * head, Vec3(0.85f, 1.5f, 0.2f) * head, head * 0.26f, 0, 4);
}

void AddHead(const BirdShape& bird, MeshBuilder& mesh) {
  const float head = bird.body.head;
  const BirdShape::Beak& beak = bird.beak;
  const Vec2 bill(beak.width, beak.depth);
  mesh.Bone(kHead).At(HeadCenter(bird), kIdentity, [&] {
    const Vec3 radii = Vec3(1, 1, bird.body.facesFront ? 0.9f : 1.2f) * head;
    mesh.Paint(Hex(bird.plumage.head)).Ellipsoid(kZero, radii, 8, 5).Paint([&](const Face& face) {
      return face.normal.y < 0.2f && face.normal.z > -0.2f ? Hex(bird.plumage.cheeks) : face.color;
    });
    const Vec3 base(0, -head * 0.15f, radii.z * 0.75f);
    const Vec3 tip = base + kForward * (beak.length + radii.z * 0.15f);
    // The duck's bill is flat, as 0.055 exceeds 1.5 * 0.028 = 0.042, and keeps a blunt end. Other
    // beaks run to a point, and hooked ones stay thicker on the way: 0.75 against 0.45.
    const bool isFlat = beak.width > 1.5f * beak.depth;
    mesh.Paint(Hex(bird.plumage.beak))
        .Loft({{base, bill * 1.15f},
               {Lerp(base, tip, 0.7f), bill * (isFlat          ? 1
                                               : beak.hook > 0 ? 0.75f
                                                               : 0.45f)},
               {tip - kUp * beak.hook, isFlat ? bill * 0.6f : Vec2(0)}},
              5);
    mesh.Mirrored([&] {
      if (bird.body.facesFront) return AddOwlFace(bird, mesh);
      mesh.Paint(Hex(bird.plumage.eyes));
      mesh.Ellipsoid(Vec3(0.76f, 0.28f, 0.5f) * head, Vec3(head * 0.2f), 5, 2);
    });
  });
}

void AddRightWing(const BirdShape& bird, MeshBuilder& mesh) {
  const BirdShape::Plumage& plumage = bird.plumage;
  const int fingers = bird.wing.fingers;
  // With fingers the sheet stops at 0.78 and the feathers reach on from there. The wrist is one of
  // the cuts, so the wing bends between two strips.
  const float end = fingers > 0 ? 0.78f : 1;
  const float outs[] = {0,  0.15f, 0.3f, kWrist, Lerp(kWrist, end, 0.35f), Lerp(kWrist, end, 0.68f),
                        end};
  const float afts[] = {0, 0.28f, 0.6f, 0.82f};
  for (size_t i = 1; i < std::size(outs); ++i) {
    const float from = outs[i - 1], to = outs[i];
    const bool isTip = fingers == 0 && i + 1 == std::size(outs);
    const uint32_t rows[] = {plumage.wing, plumage.wing,
                             from < kWrist ? plumage.bar : plumage.wing};
    const auto vane = [&](const std::vector<Vec3>& points, uint32_t color, float shade) {
      const Color above = Hex(isTip ? plumage.tips : color).Shaded(shade);
      AddVane(mesh, points, above, isTip ? above : Lerp(Hex(plumage.underwing), above, 0.3f));
    };
    for (size_t row = 1; row < std::size(afts); ++row) {
      vane({OnWing(bird, from, afts[row - 1]), OnWing(bird, to, afts[row - 1]),
            OnWing(bird, to, afts[row]), OnWing(bird, from, afts[row])},
           rows[row - 1], row == 1 ? 1.1f : 1);
    }
    // The trailing edge is scalloped into feathers.
    vane({OnWing(bird, from, 0.82f), OnWing(bird, to, 0.82f), OnWing(bird, to, 0.95f),
          OnWing(bird, Lerp(from, to, 0.6f), 1.05f), OnWing(bird, from, 0.95f)},
         fingers > 0 ? plumage.tips : plumage.wing, 0.8f);
  }
  // The fingers split the sheet's end from 0 to 0.95 without gaps. With five, `t` goes from 0.1 to
  // 0.9, fanning from about 7 degrees forward to 37 back, and length peaks at `t` = 0.35.
  for (int finger = 0; finger < fingers; ++finger) {
    const float t = (finger + 0.5f) / fingers;
    const Vec3 a = OnWing(bird, end, 0.95f * finger / fingers);
    const Vec3 b = OnWing(bird, end, 0.95f * (finger + 1) / fingers);
    const Vec3 out =
        Euler(0, Lerp(-12, 42, t), 9) * kRight * (0.23f - 0.3f * (t - 0.35f) * (t - 0.35f));
    AddVane(mesh,
            {a, Lerp(a, b, 0.1f) + out * 0.85f, Lerp(a, b, 0.45f) + out,
             Lerp(a, b, 0.85f) + out * 0.8f, b},
            Hex(plumage.tips), Hex(plumage.tips).Shaded(1.2f));
  }
}

void AddWings(const BirdShape& bird, MeshBuilder& mesh) {
  const auto edge = [&](float out, float radius) {
    return MeshBuilder::Section{OnWing(bird, out, 0.03f), Vec2(radius * bird.wing.chord)};
  };
  MeshBuilder::Faces wings = mesh.Mirrored([&] {
    AddRightWing(bird, mesh);
    // A rounded leading edge keeps a level wing from vanishing when seen from ahead.
    mesh.Paint(Hex(bird.plumage.wing));
    mesh.Loft({edge(0, 0.11f), edge(kWrist, 0.065f), edge(0.7f, 0.02f)}, 4);
  });
  // Points at the wrist lie 0.45 out from the shoulder, so the extra 0.04 keeps them on the arm.
  // The test is in wing lengths and has to run before Finish scales the mesh.
  const float hand = OnWing(bird, kWrist, 0).x + 0.04f;
  wings.Bind([&](Vec3 point) {
    return (point.x > 0 ? kRightWing : kLeftWing) + (std::abs(point.x) > hand);
  });
}

void AddTail(const BirdShape& bird, MeshBuilder& mesh) {
  const BirdShape::Tail& tail = bird.tail;
  const auto at = [&](float side, float aft) {
    // The sparrow's point of -0.07 leaves the middle 0.41 long against 0.48 at the sides, which
    // makes the fork.
    const float length = tail.length + tail.point * (1 - side * side);
    const float width = Lerp(bird.body.girth * 0.4f, tail.width, aft);
    return TailRoot(bird) + Vec3(side * width, -0.3f * width * side * side, -length * aft);
  };
  const Color color = Hex(bird.plumage.tail), band = Hex(bird.plumage.tailBand);
  mesh.Bone(kTail);
  for (float left : {-1.f, -0.5f, 0.f, 0.5f}) {
    const float right = left + 0.5f;
    AddVane(mesh, {at(left, 0), at(right, 0), at(right, 0.78f), at(left, 0.78f)}, color, color);
    AddVane(mesh, {at(left, 0.78f), at(right, 0.78f), at(right, 1), at(left, 1)}, band, band);
  }
}

/// Turns both wings alike. A positive z lifts them and a positive y sweeps them back.
void SetWings(AnimationClip::Frame& frame, Vec3 wing, Vec3 hand) {
  // Mirroring across x keeps a turn about x and reverses those about y and z.
  const Vec3 mirror(1, -1, -1);
  frame.Turn(kBoneNames[kRightWing], wing);
  frame.Turn(kBoneNames[kRightHand], hand);
  frame.Turn(kBoneNames[kLeftWing], wing * mirror);
  frame.Turn(kBoneNames[kLeftHand], hand * mirror);
}

/// `effort` runs from a glide at 0 to full beats at 1.
void Fly(const BirdShape& bird, AnimationClip::Frame& frame, float beat, float effort, float bank) {
  // This is above 0 just while the wings rise, so they are swept back on the upstroke and spread
  // on the downstroke. The hand trails the arm by a fifth of a beat.
  const float fold = std::max(Wave(beat + 0.25f), 0.f);
  SetWings(frame, Lerp(Vec3(0, 0, 11), Vec3(0, 8 * fold, 8 + 42 * Wave(beat)), effort),
           Lerp(Vec3(0, 0, -9), Vec3(0, 10 * fold, -8 + 28 * Wave(beat - 0.2f)), effort));
  // The body sinks as the wings go up. Finish has put the bones in metres, so the 0.05 wing
  // lengths are converted here.
  const float bob = -0.05f * MetresPerUnit(bird) * effort * Wave(beat);
  frame.Set(kBoneNames[kBody], {kUp * bob, Euler(-5 * effort, 0, bank)});
  // The head undoes the body's pitch and bank, so it stays level.
  frame.Turn(kBoneNames[kHead], {5 * effort, 0, -bank});
  frame.Turn(kBoneNames[kTail], {7 * effort * Wave(beat - 0.1f), 0, bank});
}

/// Throws its wings up, tumbles, and ends on its back with them half folded.
void Fall(AnimationClip::Frame& frame) {
  // At phase 1 jolt and flutter are gone and `limp` is 1, so the body ends rolled by 172 degrees,
  // and the clip's Hold mode keeps it there.
  const float t = frame.phase;
  const float jolt = Pulse(t, 0, 0.15f, 0.6f), limp = SmoothStep(0.15f, 0.9f, t);
  const float flutter = 22 * Wave(4 * t) * (1 - limp);
  SetWings(frame, {0, 28 * limp, 65 * jolt + flutter + 2 * limp},
           {0, 35 * limp, flutter - 30 * jolt});
  frame.Turn(kBoneNames[kBody], {40 * Pulse(t, 0, 0.4f, 1), 50 * limp, 172 * limp});
  frame.Turn(kBoneNames[kHead], Vec3(10, 35, 0) * limp);
  frame.Turn(kBoneNames[kTail], kRight * (10 * limp));
}

}  // namespace

Figure ModelBird(const BirdShape& shape, float detail) {
  MeshBuilder mesh;
  mesh.detail = detail;
  AddBody(shape, mesh);
  AddHead(shape, mesh);
  AddWings(shape, mesh);
  AddTail(shape, mesh);
  const float girth = shape.body.girth, length = shape.body.length;
  const Vec3 lift = kUp * girth, mirror(-1, 1, 1);
  mesh.All().Move(lift);

  Figure figure;
  const Vec3 shoulder = Shoulder(shape), wrist = OnWing(shape, kWrist, 0.3f);
  // Listed in BoneIndex order, since the loop picks each name by the number of bones already
  // there, and a parent has to come before its children.
  const std::pair<int, Vec3> joints[] = {{-1, kZero},
                                         {kBody, NeckRoot(shape)},
                                         {kBody, TailRoot(shape)},
                                         {kBody, shoulder},
                                         {kRightWing, wrist},
                                         {kBody, shoulder * mirror},
                                         {kLeftWing, wrist * mirror}};
  for (const auto& [parent, position] : joints) {
    figure.bones.push_back({kBoneNames[figure.bones.size()], parent, position + lift});
  }
  // The sparrow's 2.4 * 0.21 = 0.504 loses to 0.16 / 0.133, about 1.2, so its box is 16 cm high.
  // The eagle's own 0.276 is enough.
  const float thick = std::max(2.4f * girth, kLeastTarget / MetresPerUnit(shape));
  const float longest = length + shape.tail.length * 0.6f;
  figure.volumes = {
      {HitVolume::Zone::Body,
       kBody,
       {lift + kForward * ((length * 0.9f - longest) / 2)},
       {1.5f, thick, longest}},
      {HitVolume::Zone::Head, kHead, {lift + HeadCenter(shape)}, Vec3(2.6f * shape.body.head)}};
  figure.body = {{-girth, 0, -length / 2}, {girth, 2 * girth, length / 2}};
  figure.Finish(mesh, MetresPerUnit(shape));
  return figure;
}

ClipSet AnimateBird(const BirdShape& shape) {
  constexpr int kStepsPerBeat = 12;
  // Whole beats let the loop close cleanly. The eagle's 1.9 * 4 = 7.6 is cut to 7 beats, which
  // last 7 / 1.9, about 3.7 s.
  const int beats = static_cast<int>(shape.beats * 4);
  const auto flap = [&](AnimationClip::Frame& frame) { Fly(shape, frame, frame.phase, 1, 0); };
  const auto glide = [&](AnimationClip::Frame& frame) {
    const float t = frame.phase, beating = 1 - shape.glides;
    // Effort fades in over the first 0.06 of the loop and out over the last 0.06 of the beating
    // share, so the eagle beats until 0.3 and then glides. Both ends of the loop have neither
    // effort nor bank, and so they join.
    const float effort = SmoothStep(0, 0.06f, t) - SmoothStep(beating - 0.06f, beating, t);
    Fly(shape, frame, t * beats, effort, 7 * Wave(t));
  };
  return {{AnimalClip::kFlap,
           AnimationClip::Sample(1 / shape.beats, WrapMode::Loop, kStepsPerBeat, flap)},
          {AnimalClip::kGlide, AnimationClip::Sample(beats / shape.beats, WrapMode::Loop,
                                                     beats * kStepsPerBeat, glide)},
          {AnimalClip::kDead, AnimationClip::Sample(1.2f, WrapMode::Hold, 36, Fall)}};
}

}  // namespace tarvik
