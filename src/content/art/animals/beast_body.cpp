/*
 * Models a beast's coat and flesh on its joints, mostly by lofting a skin through rings, the
 * sections, and then painting the faces and laying marks, hair or spikes on them. `ModelBeast`
 * drives the work and starts with the torso, whose extent alone gives the trunk's box. All steps
 * share one mesh builder, which remembers the current bone and paint, so a step sets these before
 * it adds to the mesh. They also share one random stream, so a change in how much an early step
 * draws alters the marks and hair of the later ones.
 */
#include <algorithm>
#include <cmath>

#include "content/art/animals/beast.h"
#include "platform/math/random.h"

namespace tarvik {
namespace {

using Section = MeshBuilder::Section;
using Face = MeshBuilder::Face;
using Pattern = BeastShape::Pattern;
using Mane = BeastShape::Mane;

/// How far marks float above the skin: enough for the depth buffer at the range of a scope.
constexpr float kMarkLift = 0.005f;
/// The narrowest face, in shoulder heights, that takes a patch; on a narrower one it would be a
/// mere fleck.
constexpr float kNarrowest = 0.06f;

/// Torso, neck, legs and tail, in their coat.
class BodyModeller {
 public:
  BodyModeller(const Beast& beast, MeshBuilder& mesh)
      : beast(beast), shape(beast.shape), coat(shape.coat), mesh(mesh) {}

  void AddTorso();
  void AddNeck();
  void AddLeg(const Beast::Leg& leg);
  void AddTail();
  void AddMane();

 private:
  std::vector<Section> TorsoSections() const;
  std::vector<Section> FootSections(const Beast::Leg& leg, float shin) const;
  std::vector<Section> TailSections() const;
  Color TorsoColor(const Face& face) const;
  /// Stripes a striped coat's sections and leaves any other's alone.
  std::vector<Section> WithStripes(const std::vector<Section>& sections, float width) const;
  /// Lays the coat's spots or patches on the faces, down to the height `lowest`.
  void AddMarks(const MeshBuilder::Faces& faces, float lowest = 0);
  void AddSpots(const MeshBuilder::Outline& face, float radius, float spacing);
  void AddPatch(const MeshBuilder::Outline& face);
  /// Hangs a lock of hair from most faces above the height `lowest`.
  void AddLocks(const MeshBuilder::Faces& faces, float lowest);
  void AddCrest(float height);
  /// A saw edge along the top of the sections, `aside` of their width off the middle.
  void AddSpikes(const std::vector<Section>& sections, int perSection, float height, float aside);

  // Held by reference, so the beast and the mesh have to outlive the modeller.
  const Beast& beast;
  const BeastShape& shape;
  const BeastShape::Coat& coat;
  MeshBuilder& mesh;
  // The fixed seed gives a shape the same marks each time it is built at the same detail.
  RandomStream random{7};
};

/// A point of a four-cornered face, by its shares along two sides.
Vec3 Within(const std::vector<Vec3>& quad, float u, float v) {
  // The corners go round the face, so the side opposite 0 to 1 runs from 3 to 2; taken from 2 to
  // 3, the points would cross over.
  return Lerp(Lerp(quad[0], quad[1], u), Lerp(quad[3], quad[2], u), v);
}

std::vector<Section> BodyModeller::TorsoSections() const {
  const BeastShape::Torso& torso = shape.torso;
  // The back runs straight from rump to withers, and the belly hangs from it.
  const auto between = [&](float t, Vec2 radius, float bulge) {
    // Half the bulge goes to the radius and all of it to the top, so the belly line stays put: a
    // bulge of 0.1 lifts the centre by 0.05 and widens the ring by 0.05 both up and down.
    radius.y += bulge / 2;
    const float top = Lerp(torso.rump.y, torso.chest.y, t) + bulge;
    return Section{Lerp(beast.hips, beast.shoulders, t) + beast.back * (top - radius.y), radius};
  };
  // Rings past the hips and shoulders shrink to round off the ends. At 0.55 of the radius behind
  // the hips the ring has 0.82 of its size, close to the 0.84 of a true circle.
  const auto beyond = [&](Vec3 from, Vec2 radius, float along, float size) {
    return Section{from + beast.spine * (along * radius.y), radius * size};
  };
  // `AddMane` picks rings from this list by position, so adding or moving one shifts where
  // bristles and scutes begin.
  return {beyond(beast.hips, torso.rump, -0.88f, 0.42f),
          beyond(beast.hips, torso.rump, -0.55f, 0.82f),
          between(0, torso.rump, 0),
          between(0.3f, Lerp(torso.rump, torso.belly, 0.75f) * 0.95f, torso.arch),
          between(0.62f, Lerp(torso.belly, torso.chest, 0.3f), torso.arch * 0.8f + torso.hump / 3),
          between(0.95f, torso.chest, torso.hump),
          beyond(beast.shoulders, torso.chest, 0.5f, 0.82f),
          beyond(beast.shoulders, torso.chest, 0.85f, 0.42f)};
}

// The first rule that fits wins. Rump and throat come before the belly, so that the two ends keep
// their own colours, and a striped coat leaves before the shading of the back can blur its bands.
Color BodyModeller::TorsoColor(const Face& face) const {
  const float along = Dot(face.normal, beast.spine);
  // Taking out the part along the spine leaves how far a face looks up around the trunk, from -1
  // at the belly to 1 at the back, even where the body tapers.
  const float upward = Dot(Normalized(face.normal - beast.spine * along), beast.back);
  // 0 at the hips and 1 at the shoulders; faces on the rounded ends fall outside that range.
  const float place =
      Dot(face.center - beast.hips, beast.spine) / Distance(beast.hips, beast.shoulders);
  if (coat.rump != BeastShape::kAsCoat && along < -0.6f) return shape.Fur(coat.rump);
  if (coat.throat != BeastShape::kAsCoat && along > 0.6f) return shape.Fur(coat.throat);
  if (upward < -0.6f && place > 0) return shape.Fur(coat.belly);
  if (coat.pattern == Pattern::Stripes) return face.color;
  const bool isMiddle = place > 0 && place < 1;
  if (coat.pattern == Pattern::SideStripe && isMiddle && upward < 0) return shape.Fur(coat.marks);
  if (coat.pattern == Pattern::Saddle && place < 0.65f && upward > 0) return shape.Fur(coat.marks);
  // The back's colour comes in gradually: none at 0.2, half at 0.6 and all of it at 1.
  return Lerp(face.color, shape.Fur(coat.back), InverseLerp(0.2f, 1, upward));
}

std::vector<Section> BodyModeller::WithStripes(const std::vector<Section>& sections,
                                               float width) const {
  if (coat.pattern != Pattern::Stripes) return sections;
  return Striped(sections, width, shape.Fur(coat.main), shape.Fur(coat.marks));
}

void BodyModeller::AddTorso() {
  mesh.Bone(Beast::kBody).Paint(shape.Fur(coat.main));
  // Stripes, spots and patches break up the facets, so such a coat needs fewer.
  const bool isMarked = coat.pattern == Pattern::Stripes || coat.pattern == Pattern::Spots ||
                        coat.pattern == Pattern::Patches;
  MeshBuilder::Faces faces = mesh.Loft(WithStripes(TorsoSections(), 0.09f), isMarked ? 8 : 10);
  // Painting has to come first, because `AddMarks` knows the belly by its colour.
  AddMarks(faces.Paint([this](const Face& face) { return TorsoColor(face); }));
  if (coat.mane == Mane::Shag) AddLocks(faces, beast.hips.y);
}

void BodyModeller::AddNeck() {
  const BeastShape::Neck& neck = shape.neck;
  const Vec3 way = Normalized(beast.head.position - beast.neck);
  // The first ring is smaller and sunk into the torso, so no gap shows where the neck begins.
  std::vector<Section> sections{{beast.neck - way * (neck.base.y * 0.6f), neck.base * 0.6f}};
  // Long thin necks get more rings: a length of 0.6 on a base of 0.15 gives 3.2, so 3 bands. Two
  // is the least, which keeps a ring between base and top for the taper to show.
  const int bands = std::max(2, static_cast<int>(neck.length / neck.base.y * 0.8f));
  for (int band = 0; band <= bands; ++band) {
    const float t = static_cast<float>(band) / bands;
    sections.push_back({Lerp(beast.neck, beast.head.position, t),
                        Lerp(neck.top, neck.base, std::pow(1 - t, 1.4f))});
  }
  const Vec3 nape = Cross(way, kRight);
  const bool isStriped = coat.pattern == Pattern::Stripes;
  mesh.Bone(Beast::kNeck).Paint(shape.Fur(coat.neck));
  MeshBuilder::Faces faces =
      mesh.Loft(WithStripes(sections, 0.08f), isStriped || bands > 4 ? 6 : 8);
  AddMarks(faces.Paint([&](const Face& face) {
    const float upward = Dot(face.normal, nape);
    if (upward < -0.5f && coat.throat != BeastShape::kAsCoat) return shape.Fur(coat.throat);
    if (upward > 0.5f && !isStriped) return Lerp(face.color, shape.Fur(coat.back), 0.6f);
    return face.color;
  }));
}

// Gives the rings below the hock, in one of three forms chosen by the leg's pose: a fist, a foot
// flat on the ground, or one that stands under the leg.
std::vector<Section> BodyModeller::FootSections(const Beast::Leg& leg, float shin) const {
  const BeastShape::Legs& build = shape.legs;
  const Color feet = shape.Fur(coat.feet);
  const float height = leg.hock.y - leg.toe.y;
  if (leg.isFore && beast.IsUpright()) {  // a fist
    return {{leg.toe + kUp * (height * 0.6f), Vec2(shin * 0.85f), {}, feet},
            {leg.toe + kUp * (height * 0.1f), Vec2(shin * 0.9f, shin * 1.15f)},
            {leg.toe - kUp * (height * 0.45f), Vec2(shin * 0.55f, shin * 0.8f)}};
  }
  // True where the foot is longer than it is high: a hock 0.1 up with the toe 0.15 ahead of it
  // makes a flat foot, and one with the toe 0.05 ahead does not.
  if (leg.toe.z - leg.hock.z > height) {  // lies along the ground
    const Vec3 ball = leg.toe + kUp * (build.foot * 0.9f);
    return {{ball, Vec2(build.foot * 1.15f, build.foot * 0.9f), {}, feet},
            {ball + Vec3(0, -0.3f, 2) * build.foot, Vec2(build.foot * 0.7f, build.foot * 0.5f)}};
  }
  // The cap keeps the upper ring below the hock on a low foot: with `foot` 0.06 and a height of
  // 0.1 it sits at 0.055 and not at 0.09.
  const float instep = std::min(build.foot * 1.5f, height * 0.55f);
  return {{leg.toe + kUp * instep, Vec2(shin * 0.92f), {}, feet}, {leg.toe, Vec2(build.foot)}};
}

void BodyModeller::AddLeg(const Beast::Leg& leg) {
  const BeastShape::Legs& build = shape.legs;
  const float thigh = build.thigh * (leg.isFore ? build.fore : 1);
  // Slighter forelegs get a thinner thigh only: `fore` at 0.8 leaves the shin as it is, while 1.3
  // thickens both.
  const float shin = build.shin * (leg.isFore ? std::max(build.fore, 1.f) : 1);
  const Vec2 haunch(std::max(thigh * 0.6f, shin * 1.15f), thigh);
  const float depth = leg.isFore ? shape.torso.chest.y : shape.torso.rump.y;
  // The top ring lies inside the torso, drawn in towards the middle, so that the leg seems to grow
  // out of the body.
  const Vec3 top(leg.root.x * 0.7f, leg.root.y + depth * 0.6f, leg.root.z);
  const Color fur = shape.Fur(coat.main), socks = shape.Fur(coat.socks);

  std::vector<Section> sections = WithStripes(
      {{top, haunch * Vec2(0.4f, 0.55f), leg.bone, fur},
       {Lerp(leg.root, leg.knee, 0.2f), haunch},
       {leg.knee, Lerp(Vec2(shin), haunch, 0.48f), leg.bone + 1, Lerp(fur, socks, 0.45f)},
       {leg.hock, Vec2(shin, shin * 1.2f), leg.bone + 2, socks}},
      0.12f);
  // The foot is added after the striping, so it keeps the colour of the feet on a striped coat
  // too.
  std::ranges::copy(FootSections(leg, shin), std::back_inserter(sections));
  MeshBuilder::Faces faces = mesh.Loft(sections, coat.pattern == Pattern::Stripes ? 5 : 6);
  faces.Warp([&](Vec3 point) {
    // Only points on the ground ahead of the toe's centre move, which stretches the sole forwards.
    // With `toes` at 1 nothing moves; with 1.5 and a `foot` of 0.05 they go 0.04 ahead.
    const bool isToe = point.y < 1e-4f && point.z > leg.toe.z;
    return isToe ? point + kForward * (1.6f * (build.toes - 1) * build.foot) : point;
  });
  // Patches fade out down the legs.
  if (coat.pattern != Pattern::Patches) AddMarks(faces, leg.knee.y);
  if (coat.mane == Mane::Shag) AddLocks(faces, leg.knee.y);
}

std::vector<Section> BodyModeller::TailSections() const {
  const BeastShape::Tail& tail = shape.tail;
  // The change of bone at 0.45 has to stay where `ListBones` puts the joint of "TailTip", or the
  // tail would bend beside its joint. The ring at 0.7 is never wider than the middle, so a tufted
  // tail, say 0.02 in the middle and 0.05 at the end, stays thin up to there and swells only after
  // it.
  return {{beast.OnTail(0), Vec2(tail.root), Beast::kTail, shape.Fur(coat.tail)},
          {beast.OnTail(0.22f), Vec2(Lerp(tail.root, tail.middle, 0.7f))},
          {beast.OnTail(0.45f), Vec2(tail.middle), Beast::kTailTip},
          {beast.OnTail(0.7f),
           Vec2(std::min(tail.middle, Lerp(tail.middle, tail.end, 0.5f))),
           {},
           shape.Fur(coat.tailTip == BeastShape::kAsCoat ? coat.tail : coat.tailTip)},
          {beast.OnTail(0.88f), Vec2(tail.end)},
          {beast.OnTail(1), Vec2(0)}};
}

void BodyModeller::AddTail() {
  if (shape.tail.length == 0) return;
  const std::vector<Section> sections = TailSections();
  if (coat.pattern == Pattern::Mask) {
    // `WithStripes` acts on the striped pattern alone, so a masked coat calls `Striped` itself,
    // for about nine bands along the tail.
    mesh.Loft(Striped(sections, shape.tail.length / 9, shape.Fur(coat.tail), shape.Fur(coat.marks)),
              6);
  } else {
    mesh.Loft(sections, shape.tail.middle > 0.04f ? 6 : 4);
  }
}

// `Shag` has no branch here: its locks hang from the faces of torso and legs, and are added where
// those are made.
void BodyModeller::AddMane() {
  const std::vector<Section> torso = TorsoSections();
  mesh.Paint(shape.Fur(coat.hair)).Bone(Beast::kBody);
  if (coat.mane == Mane::Crest) AddCrest(shape.neck.top.y * 0.6f);
  if (coat.mane == Mane::Bristles) {
    // Rings 3 to 6 of the eight leave three gaps, so three spikes in each make a row of nine. The
    // last ring is left out because it closes the chest.
    AddSpikes({torso.begin() + 3, torso.end() - 1}, 3, 0.1f, 0);
    AddCrest(0.06f);
  }
  if (coat.mane == Mane::Scutes) {
    for (float aside : {-0.4f, 0.4f}) {
      // The torso's rings name no bone, so `AddSpikes` keeps the one set here. The tail's rings
      // below bring their own.
      mesh.Bone(Beast::kBody);
      AddSpikes({torso.begin() + 2, torso.end() - 1}, 1, 0.17f, aside);
    }
    const std::vector<Section> tail = TailSections();
    AddSpikes({tail.begin(), tail.end() - 1}, 2, 0.24f, 0);
  }
}

void BodyModeller::AddCrest(float height) {
  const BeastShape::Neck& neck = shape.neck;
  const Vec3 nape = Cross(Normalized(beast.head.position - beast.neck), kRight);
  const auto at = [&](float t, float size) {
    // The same taper as in `AddNeck`, so that the crest rides on the neck's skin; the two have to
    // change together. The last ring is at 1.06, and without `min` the power of a negative number
    // would be NaN.
    const float depth = Lerp(neck.top.y, neck.base.y, std::pow(1 - std::min(t, 1.f), 1.4f));
    return Section{beast.neck + (beast.head.position - beast.neck) * t + nape * depth,
                   Vec2(height * 0.35f, height * 1.3f) * size};
  };
  mesh.Bone(Beast::kNeck).Paint(shape.Fur(coat.hair));
  mesh.Loft({at(0, 0.3f), at(0.45f, 1), at(0.9f, 1), at(1.06f, 0.6f)}, 4);
}

void BodyModeller::AddSpikes(const std::vector<Section>& sections, int perSection, float height,
                             float aside) {
  for (size_t i = 1; i < sections.size(); ++i) {
    const Section &from = sections[i - 1], &to = sections[i];
    // A ring without a bone leaves the last one in force.
    if (from.bone) mesh.Bone(*from.bone);
    const auto ridge = [&](float t) {
      const Vec2 radius = Lerp(from.radius, to.radius, t);
      // At 0.82 of the ring's height the spikes are rooted a little under the skin, so their bases
      // do not float above its flat facets.
      return Lerp(from.center, to.center, t) + Vec3(radius.x * aside, radius.y * 0.82f, 0);
    };
    for (int spike = 0; spike < perSection; ++spike) {
      const Vec3 a = ridge(static_cast<float>(spike) / perSection);
      const Vec3 b = ridge(static_cast<float>(spike + 1) / perSection);
      const Vec3 middle = Lerp(a, b, 0.5f), side = kRight * (height * 0.4f);
      // The tip leans back towards the tail, and its height varies by up to 15 percent: 0.1 gives
      // from 0.085 to 0.115.
      const Vec3 tip = middle + Vec3(0, 1, -0.4f) * (height * random.Float(0.85f, 1.15f));
      mesh.Hull({{a, middle + side, b, middle - side}, {tip, tip, tip, tip}});
    }
  }
}

void BodyModeller::AddMarks(const MeshBuilder::Faces& faces, float lowest) {
  for (const MeshBuilder::Outline& face : faces.Outlines()) {
    // Spots and patches need four corners to be placed by. The last test leaves out the inner
    // sides of the legs: a face at x = 0.1 whose normal points to negative x looks at the other
    // leg. Faces within 0.01 of the middle line are spared that test.
    const bool isBare = face.points.size() != 4 || face.center.y < lowest ||
                        face.color == shape.Fur(coat.belly) ||
                        (std::abs(face.center.x) > 0.01f && face.center.x * face.normal.x < 0);
    if (isBare) continue;
    // The builder is left with this bone and paint afterwards, so whatever is built next has to
    // set its own.
    mesh.Bone(face.bone).Paint(shape.Fur(coat.marks));
    if (coat.pattern == Pattern::Patches) AddPatch(face);
    if (coat.pattern == Pattern::Spots) AddSpots(face, coat.spacing / 4, coat.spacing);
    // A fawn's dapples are three centimetres across, under a pixel where the far look is drawn.
    const bool showsDapples = coat.pattern == Pattern::Dapples && mesh.detail == 1;
    if (showsDapples && face.bone == Beast::kBody && face.normal.y > 0.1f) {
      AddSpots(face, 0.016f, 0.09f);
    }
  }
}

void BodyModeller::AddSpots(const MeshBuilder::Outline& face, float radius, float spacing) {
  const Vec2 size(Distance(face.points[0], face.points[1]),
                  Distance(face.points[0], face.points[3]));
  const float expected = size.x * size.y / (spacing * spacing);
  // The random share rounds up or down, so that the density holds on average over many faces: 2.3
  // expected spots become 3 when the draw is 0.7 or more, and 2 otherwise.
  const int count = static_cast<int>(expected + random.Float(0, 0.99f));
  // The radius as a share of each side. The cap keeps a spot inside a small face: 0.03 on a side
  // of 0.05 would be 0.6 and becomes 0.45.
  const Vec2 half = glm::min(radius / size, Vec2(0.45f));
  for (int spot = 0; spot < count; ++spot) {
    const float u = random.Float(half.x, 1 - half.x);
    // Each spot has its own slice of the face's length, so spots do not clump. Of two, the first
    // falls between 0.125 and 0.375 of the usable length and the second between 0.625 and 0.875.
    const float v = Lerp(half.y, 1 - half.y, (spot + random.Float(0.25f, 0.75f)) / count);
    mesh.Polygon({Within(face.points, u, v - half.y), Within(face.points, u + half.x, v),
                  Within(face.points, u, v + half.y), Within(face.points, u - half.x, v)})
        .Move(face.normal * kMarkLift);
  }
}

void BodyModeller::AddPatch(const MeshBuilder::Outline& face) {
  if (std::min(Distance(face.points[0], face.points[1]), Distance(face.points[1], face.points[2])) <
      kNarrowest)
    return;
  std::vector<Vec3> patch;
  // Each corner is drawn part of the way to the middle by its own amount. Across the face it ends
  // at most at 0.2 or at least at 0.8, so the corners never cross, and the smallest draws still
  // leave a seam between neighbouring patches.
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    patch.push_back(Within(face.points, Lerp(corner.x, 0.5f, random.Float(0.08f, 0.4f)),
                           Lerp(corner.y, 0.5f, random.Float(0.02f, 0.45f))));
  }
  mesh.Polygon(patch).Move(face.normal * (kMarkLift / 2));
}

void BodyModeller::AddLocks(const MeshBuilder::Faces& faces, float lowest) {
  for (const MeshBuilder::Outline& face : faces.Outlines()) {
    // A level face is passed over because its normal is almost `kUp`, which leaves next to nothing
    // of the cross product and the projection below. The draw comes last, so faces ruled out
    // before it use up no random number.
    if (face.center.y < lowest || std::abs(face.normal.y) > 0.8f || !random.Chance(0.25f)) continue;
    const Vec3 side = Normalized(Cross(face.normal, kUp)) * 0.04f;
    const Vec3 top = face.center + Normalized(ProjectOnPlane(kUp, face.normal)) * 0.05f;
    const Vec3 tip = face.center + face.normal * 0.04f - kUp * random.Float(0.07f, 0.11f);
    mesh.Bone(face.bone).Paint(shape.Fur(coat.hair));
    mesh.Hull({{face.center - side, top, face.center + side}, {tip, tip, tip}});
  }
}

/// A box that runs from one point to another.
Figure::Volume BoxAlong(HitVolume::Zone zone, int bone, Vec3 from, Vec3 to, Vec2 half) {
  // The box's own z runs from `from` to `to`, and `half` is half its breadth and height: (0.2,
  // 0.25) over a distance of 1 gives 0.4 by 0.5 by 1.
  const Quat facing = FromToRotation(kForward, to - from);
  return {zone, bone, {Lerp(from, to, 0.5f), facing}, {half * 2.f, Distance(from, to)}};
}

std::vector<Figure::Volume> HitVolumes(const Beast& beast) {
  using Zone = HitVolume::Zone;
  const BeastShape& shape = beast.shape;
  const BeastShape::Torso& torso = shape.torso;
  const Vec2 girth = glm::max(torso.belly, Lerp(torso.rump, torso.chest, 0.7f));
  std::vector volumes{
      BoxAlong(Zone::Body, Beast::kBody, beast.hips - beast.spine * (torso.rump.y * 0.85f),
               beast.shoulders + beast.spine * (torso.chest.y * 0.6f), girth),
      BoxAlong(Zone::Body, Beast::kNeck, beast.neck, Lerp(beast.neck, beast.head.position, 0.85f),
               Lerp(shape.neck.base, shape.neck.top, 0.7f)),
      BoxAlong(Zone::Head, Beast::kHead, beast.OnHead(kForward * -shape.head.skull.y),
               beast.OnHead(kForward * shape.head.length), shape.head.skull * 1.15f)};
  // One box covers a pair of legs, so the right one of each pair is enough: centred on x = 0, it
  // reaches past the toe by a shin on both sides. A toe at 0.12 and a shin of 0.04 give a width of
  // 0.32.
  for (const Beast::Leg& leg : {beast.legs[Beast::kRightFore], beast.legs[Beast::kRightHind]}) {
    if (leg.isFore && beast.IsUpright()) continue;
    // Ends a tenth of the girth above the trunk's underside, so no gap opens between the boxes of
    // legs and body.
    const float top = leg.root.y - 0.9f * (leg.isFore ? torso.chest.y : torso.rump.y);
    // The body carries the box, so it does not swing with the stride.
    volumes.push_back({Zone::Leg,
                       Beast::kBody,
                       {{0, top / 2, Lerp(leg.toe.z, leg.knee.z, 0.4f)}},
                       {2 * (leg.toe.x + shape.legs.shin), top, 2 * shape.legs.thigh}});
  }
  return volumes;
}

}  // namespace

// Needs at least one section, since the last is copied as it is to close the list, with its own
// bone and colour. The other sections lose their colours to the bands.
std::vector<Section> Striped(const std::vector<Section>& sections, float width, Color ground,
                             Color stripe) {
  std::vector<Section> bands;
  for (size_t i = 1; i < sections.size(); ++i) {
    const Section &from = sections[i - 1], &to = sections[i];
    // Rounded to the nearest whole band and never none: rings 0.3 apart at a width of 0.09 give 3.
    const int count =
        std::max(1, static_cast<int>(Distance(from.center, to.center) / width + 0.5f));
    for (int band = 0; band < count; ++band) {
      const float t = static_cast<float>(band) / count;
      // The count runs over the whole list, so the colours go on alternating across a ring where
      // the shape changes.
      bands.push_back({Lerp(from.center, to.center, t), Lerp(from.radius, to.radius, t), from.bone,
                       bands.size() % 2 ? stripe : ground});
    }
  }
  bands.push_back(sections.back());
  return bands;
}

Figure ModelBeast(const Beast& beast, float detail) {
  MeshBuilder mesh;
  // Set before any modelling, since the detail decides whether dapples are laid.
  mesh.detail = detail;
  BodyModeller body(beast, mesh);
  body.AddTorso();
  // Measured while the mesh holds only the torso, so neck, legs and tail do not widen the box to
  // collide with.
  Bounds trunk = mesh.Extent();
  trunk.min.y = 0;
  body.AddNeck();
  for (const Beast::Leg& leg : beast.legs) body.AddLeg(leg);
  body.AddTail();
  body.AddMane();
  ModelBeastHead(beast, mesh);

  Figure figure{beast.bones, HitVolumes(beast), trunk};
  // Bones, volumes and trunk are still in shoulder heights here; the animal's real height goes in
  // with this call.
  figure.Finish(mesh, beast.shape.height);
  return figure;
}

}  // namespace tarvik
