/*
 * Builds the head end of an animal's mesh, from skull to ruff, out of the proportions and coat
 * colours in a BeastShape. ModelBeastHead is the way in and runs the other builders in turn on one
 * MeshBuilder. Skull, features and jaw are made inside a frame that is moved and turned with the
 * head, while the later parts work out model-space positions for themselves. The builder's current
 * bone and paint carry over from one statement to the next, so the order of the calls matters.
 */
#include <cmath>

#include "content/art/animals/beast.h"

namespace tarvik {
namespace {

using Section = MeshBuilder::Section;
using Face = MeshBuilder::Face;
using Horn = BeastShape::Horn;

constexpr Color kMouth = Color::Hex(0x9c3f3c);
constexpr Color kTeeth = Color::Hex(0xf4eedc);

/// How far ahead of the skull's middle the muzzle begins.
float Brow(const BeastShape::Head& head) { return head.length * (1 - head.snout); }

// Without a face colour of its own the face takes the neck's, so the two match where they meet.
Color FaceColor(const BeastShape& shape) {
  return shape.Fur(shape.coat.face == BeastShape::kAsCoat ? shape.coat.neck : shape.coat.face);
}

Color MuzzleColor(const BeastShape& shape) {
  return shape.coat.muzzle == BeastShape::kAsCoat ? FaceColor(shape) : shape.Fur(shape.coat.muzzle);
}

// The skull, its face and its jaw are modelled in the head's own space.

void AddSkull(const Beast& beast, MeshBuilder& mesh) {
  const BeastShape& shape = beast.shape;
  const BeastShape::Head& head = shape.head;
  const BeastShape::Coat& coat = shape.coat;
  const Vec3 tip = beast.Snout();
  const float brow = Brow(head);
  const Color face = FaceColor(shape), muzzle = MuzzleColor(shape), marks = shape.Fur(coat.marks);
  const bool isStriped = coat.pattern == BeastShape::Pattern::Stripes;
  const bool isMasked = coat.pattern == BeastShape::Pattern::Mask;
  // A tail length of zero is what selects the ape's colouring, so giving such a shape a tail also
  // changes its face.
  const bool isApe = shape.tail.length == 0;

  // The cross-sections run from behind the skull to the tip of the snout, passing from skull size
  // to muzzle size. With the brow at 0.6 and tip.z at 1, the last three lie at 0.72, 0.92 and 1.
  const std::vector<Section> sections{
      {kForward * (-0.95f * head.skull.y), head.skull * 0.5f, {}, face},
      {kForward * (-0.45f * head.skull.y), head.skull * 0.92f, {}, isStriped ? marks : face},
      {kForward * (brow * 0.4f), head.skull, {}, face},
      {{0, tip.y * 0.25f, brow},
       Lerp(head.skull, head.muzzle, 0.35f),
       {},
       isStriped           ? marks
       : isApe || isMasked ? muzzle
                           : face},
      {{0, tip.y * 0.9f, Lerp(brow, tip.z, 0.3f)},
       head.muzzle * 1.14f,
       {},
       isStriped ? face
       : isApe   ? muzzle
                 : Lerp(face, muzzle, 0.6f)},
      {{0, tip.y, Lerp(brow, tip.z, 0.8f)}, head.muzzle, {}, muzzle},
      {tip, head.muzzle * 0.68f}};
  // Faces are measured in model space here, hence the head's turned axes and its position. The
  // first match wins: mask before ape, ape before throat.
  mesh.Loft(sections, 8).Paint([&](const Face& part) {
    const float upward = Dot(part.normal, beast.head.rotation * kUp);
    const float ahead = Dot(part.center - beast.head.position, beast.head.rotation * kForward);
    // Limiting the slope both ways keeps the mask on the cheeks, off the crown and the underside.
    if (isMasked && ahead > brow * 0.4f && ahead < brow && std::abs(upward) < 0.75f) return marks;
    if (isApe && ahead > brow * 0.4f && upward < 0.75f) return muzzle;
    if (upward < -0.4f && coat.throat != BeastShape::kAsCoat) return shape.Fur(coat.throat);
    return part.color;
  });
}

void AddFeatures(const Beast& beast, MeshBuilder& mesh) {
  const BeastShape::Head& head = beast.shape.head;
  const Vec3 tip = beast.Snout();
  if (head.nose > 0) {
    const Vec2 size = head.muzzle * head.nose;
    mesh.Paint(beast.shape.Fur(beast.shape.coat.nose));
    // The front section is 0.8 of size, so taking off the same amount holds the nose's top edge at
    // 0.8 of the muzzle's height, however large head.nose is.
    const Vec3 center = tip + kUp * (head.muzzle.y * 0.8f - size.y * 0.8f);
    mesh.Loft({{center - kForward * size.y, size * 1.05f},
               {center + kForward * (size.y * 0.35f), size * 0.8f}},
              5);
  }
  const Vec2 ring = Lerp(head.skull, head.muzzle, 0.3f);
  const bool facesFront = beast.shape.strike != BeastShape::Strike::Butt;
  // Animals that butt have their eyes farther out and lower on the ring, more to the sides of the
  // head.
  const Vec2 way = facesFront ? Vec2(0.62f, 0.62f) : Vec2(0.82f, 0.42f);
  // Eyes grow far more slowly than the animal does.
  const float size = 0.08f * std::pow(head.skull.x, 0.6f) * std::pow(beast.shape.height, -0.3f);
  // Sizes are relative to shoulder height. With equal skull proportions, an animal four times as
  // tall gets eyes 0.66 times the relative size, which is about 2.6 times larger in the world.
  mesh.Paint(beast.shape.Fur(beast.shape.coat.eyes)).Mirrored([&] {
    mesh.Ellipsoid({ring * way + Vec2(0, tip.y * 0.2f), Brow(head) * 0.92f}, Vec3(size), 5, 2);
  });
}

void AddJaw(const Beast& beast, MeshBuilder& mesh) {
  const BeastShape& shape = beast.shape;
  const BeastShape::Head& head = shape.head;
  const Vec3 chin = beast.Snout() + Vec3(0, -0.68f * head.muzzle.y, -0.06f * head.length);
  const Vec2 size = head.muzzle * Vec2(0.8f, 0.42f);
  const bool isPale = shape.coat.throat != BeastShape::kAsCoat;

  if (shape.strike != BeastShape::Strike::Butt) {
    // A long snout gets a row of six pairs, from 0.06 to 0.56 head lengths behind the chin. A
    // shorter one gets a single pair, set nearer the middle.
    const int pairs = head.snout > 0.7f ? 6 : 1;
    const float length = head.muzzle.y * (pairs > 1 ? 0.9f : 0.55f);
    // The teeth are built before the bone changes to kJaw, so they stay with the skull when the
    // mouth opens.
    mesh.Paint(kTeeth).Mirrored([&] {
      for (int pair = 0; pair < pairs; ++pair) {
        const float x = head.muzzle.x * (pairs > 1 ? 0.88f : 0.55f);
        const Vec3 root(x, chin.y + size.y * 0.6f, chin.z - head.length * (0.06f + 0.1f * pair));
        mesh.Cone(root, root - kUp * length, length * 0.33f, 0, 3);
      }
    });
  }
  mesh.Bone(Beast::kJaw).Paint(isPale ? shape.Fur(shape.coat.throat) : MuzzleColor(shape));
  mesh.Loft({{{0, -0.55f * head.skull.y, 0}, head.skull * Vec2(0.62f, 0.4f)},
             {{0, chin.y, Lerp(Brow(head), chin.z, 0.3f)}, size * 1.25f},
             {chin, size * 0.85f}},
            6)
      .Paint([&](const Face& face) {
        // 0.93 is the cosine of about 21.6 degrees: faces of the jaw within that angle of the
        // head's up direction form the floor of the mouth.
        return Dot(face.normal, beast.head.rotation * kUp) > 0.93f ? kMouth : face.color;
      });
}

/// A shallow cup that stands on the origin and opens along z.
void AddEar(const BeastShape& shape, MeshBuilder& mesh) {
  // The ear is a hull through three loops of six matching points: the back, the rim and a smaller
  // loop sunk slightly behind the rim as the hollow.
  const BeastShape::Ears& ears = shape.ears;
  const float tip = Lerp(0.02f, 0.55f, ears.roundness), waist = Lerp(0.38f, 0.6f, ears.roundness);
  const Vec2 outline[] = {{-0.55f, 0}, {-1, waist}, {-tip, 1}, {tip, 1}, {1, waist}, {0.55f, 0}};
  const Vec3 middle(0, ears.length * 0.48f, 0);
  const float depth = ears.width * (ears.Hang() ? 0.15f : Lerp(1.15f, 0.8f, ears.roundness));
  std::vector<Vec3> behind, rim, hollow;
  for (Vec2 point : outline) {
    rim.emplace_back(point.x * ears.width, point.y * ears.length, 0);
    // Up to a roundness of 0.7 the factor is 0, so the whole back loop falls on one point and the
    // ear ends in a peak. Rounder ears keep a back 0.6 times the size of the rim.
    behind.push_back(Lerp(middle, rim.back(), ears.roundness > 0.7f ? 0.6f : 0) - kForward * depth);
    hollow.push_back(Lerp(middle, rim.back(), 0.62f) - kForward * (depth * 0.15f));
  }

  mesh.Paint(shape.coat.ears == BeastShape::kAsCoat ? FaceColor(shape)
                                                    : shape.Fur(shape.coat.ears));
  MeshBuilder::Faces cup = mesh.Hull({behind, rim, hollow});
  const Vec3 inside = cup.Outlines().back().center;  // the cap over the hollow
  // The centres are compared exactly, so the inner colour depends on the cap's face reporting the
  // very centre that its outline does.
  cup.Paint([&](const Face& face) {
    return face.center == inside ? shape.Fur(shape.coat.inEars) : face.color;
  });
}

void AddEars(const Beast& beast, MeshBuilder& mesh) {
  const BeastShape::Ears& ears = beast.shape.ears;
  if (ears.length == 0) return;
  // Standing ears open outwards as well as forwards, so that they show from the side.
  const Quat spread = Euler(0, 0, -ears.spread);
  // The rightmost turn applies first. Standing ears turn outwards less as their spread grows: at
  // 55 degrees, halfway between 30 and 80, the turn is 16 of the full 32 degrees.
  const Quat swept = ears.Hang() ? Euler(0, ears.sweep, 0) * spread
                                 : Euler(-ears.sweep, 0, 0) * spread *
                                       Euler(0, 32 * InverseLerp(80, 30, ears.spread), 0);
  // Mirroring yields both ears at once, and the sign of x then gives each point its bone. The ears
  // must therefore keep to their own sides of the middle.
  mesh.Mirrored([&] {
        mesh.At(beast.bones[Beast::kRightEar].position, swept, [&] { AddEar(beast.shape, mesh); });
      })
      .Bind([](Vec3 point) { return point.x > 0 ? Beast::kRightEar : Beast::kLeftEar; });
}

void AddHorn(const Beast& beast, const Horn& horn, MeshBuilder& mesh) {
  std::vector<Section> sections;
  for (Vec3 point : horn.path) {
    // One section is added per pass, so sections.size() is the index of the current point and t
    // runs from 0 at the root to 1 at the tip.
    const float t = InverseLerp(0, horn.path.size() - 1, sections.size());
    // The weight makes the horn keep its girth near the root. Halfway along it is 0.5 * 0.7 =
    // 0.35, so with a blunt of 0.2 the radius is still 0.72 of the full one.
    const float radius = horn.radius * Lerp(1, horn.blunt, t * (0.4f + 0.6f * t));
    const float blade = horn.palm * SmoothStep(0.2f, 0.7f, t);
    // Points of a snout horn turn with the head's resting pose. Points of other horns are added
    // after OnHead, so their path keeps its direction however the head is held.
    const Vec3 place = horn.mount == Horn::Mount::Snout
                           ? beast.OnHead(beast.Snout() + point)
                           : beast.OnHead(kUp * (beast.shape.head.skull.y * 0.7f)) + point;
    sections.push_back({place, Vec2(std::max(radius, blade), radius)});
  }
  // A straight spike shows no more than three sides.
  const int sides = horn.path.size() == 2 ? 3 : horn.radius * beast.shape.height > 0.045f ? 5 : 4;
  mesh.Bone(Beast::kHead).Paint(Color::Hex(horn.color));
  // Palmed horns use four sides and another reference axis, because their sections are wider than
  // they are thick.
  MeshBuilder::Faces faces =
      mesh.Loft(sections, horn.palm > 0 ? 4 : sides, horn.palm > 0 ? kForward : kRight);
  // The root alone decides: a horn that starts on the middle line is not doubled.
  if (horn.path.front().x != 0) faces.Mirror();
}

void AddTrunk(const Beast& beast, MeshBuilder& mesh) {
  constexpr int kBands = 5;
  std::vector<Section> sections;
  for (int band = 0; band <= kBands; ++band) {
    const float t = static_cast<float>(band) / kBands;
    // The first band belongs to the head, which keeps the trunk joined to the face. Bands 1 and 2
    // bend with the trunk and 3 to 5 with its tip.
    const int bone = band == 0 ? Beast::kHead : band < 3 ? Beast::kTrunk : Beast::kTrunkTip;
    sections.push_back({beast.OnTrunk(t), beast.shape.head.muzzle * Lerp(1.1f, 0.4f, t), bone});
  }
  mesh.Paint(MuzzleColor(beast.shape)).Loft(sections, 6);
}

/// A mane that frames the face and falls in locks over the neck and chest.
void AddRuff(const Beast& beast, MeshBuilder& mesh) {
  constexpr int kLocks = 14;
  const BeastShape& shape = beast.shape;
  const Vec2 skull = shape.head.skull;
  const auto ring = [&](Vec3 center, float pitch, Vec2 radius, float jag) {
    std::vector<Vec3> points;
    for (int i = 0; i < kLocks; ++i) {
      // Odd points are drawn in and even ones pushed back, which makes the zigzag of locks. kLocks
      // has to stay even or two like points would meet where the ring closes.
      const float turns = static_cast<float>(i) / kLocks, out = i % 2 ? 1 - jag : 1;
      const Vec3 point(Wave(turns) * radius.x * out, Wave(turns + 0.25f) * radius.y * out,
                       i % 2 ? 0 : -jag * radius.y);
      points.push_back(center + Euler(pitch, 0, 0) * point);
    }
    return points;
  };
  const Vec3 front = beast.OnHead({0, 0, skull.y * 0.3f});
  const Vec3 widest = beast.OnHead({0, -0.15f * skull.y, -0.15f * skull.y});
  const Vec3 middle = Lerp(beast.head.position, beast.neck, 0.55f) - kUp * (skull.y * 0.25f);
  const Color hair = shape.Fur(shape.coat.hair);
  // The ruff hangs on the neck bone as a whole, although its front rings are placed from the head,
  // so it does not twist when the head turns.
  mesh.Bone(Beast::kNeck).Paint(hair);
  mesh.Hull({ring(front, shape.head.droop, skull * 0.85f, 0),
             ring(widest, shape.head.droop, skull * Vec2(1.75f, 1.9f), 0.17f),
             ring(middle, -10, skull * Vec2(1.9f, 2.4f), 0.2f),
             ring(beast.neck - beast.spine * 0.1f, -15, shape.torso.chest * 1.12f, 0.15f)})
      .Paint([&](const Face& face) {
        // Hair goes from 1.3 times its brightness near the face to 0.8 one neck length farther
        // off.
        const float far = InverseLerp(0, shape.neck.length, Distance(face.center, front) - skull.y);
        return hair.Shaded(Lerp(1.3f, 0.8f, far));
      })
      .Mottle(0.08f);
}

}  // namespace

void ModelBeastHead(const Beast& beast, MeshBuilder& mesh) {
  // AddJaw comes last in this group because it leaves kJaw as the current bone. AddHorn sets kHead
  // again for that reason.
  mesh.Bone(Beast::kHead).At(beast.head.position, beast.head.rotation, [&] {
    AddSkull(beast, mesh);
    AddFeatures(beast, mesh);
    AddJaw(beast, mesh);
  });
  AddEars(beast, mesh);
  for (const Horn& horn : beast.shape.horns) AddHorn(beast, horn, mesh);
  if (beast.shape.head.trunk > 0) AddTrunk(beast, mesh);
  if (beast.shape.coat.mane == BeastShape::Mane::Ruff) AddRuff(beast, mesh);
}

}  // namespace tarvik
