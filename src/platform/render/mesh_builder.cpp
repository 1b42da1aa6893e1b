/*
 * Builds solids out of flat polygons and turns them into a mesh. Solids are described as loops of
 * points, which are joined by bands and closed by caps; on the way each point goes through the
 * current transform, and each finished solid is dropped if too small or turned to face outwards. A
 * shape method returns the range of polygons it added, which can then be painted, moved, bent or
 * copied. Since normals are worked out from the corners only in `Build`, such changes need no
 * further care.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <numeric>
#include <span>
#include <tuple>

#include "platform/math/random.h"
#include "platform/render/mesh.h"

namespace tarvik {
namespace {

using Faces = MeshBuilder::Faces;

constexpr float kSamePoint = 1e-6f;  // metres

// Twice the signed area of the triangle: positive when `c` lies to the left of the line from `a`
// to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Starts half a step round, so that even counts have a flat top and bottom.
Vec2 OnCircle(int index, int sides) {
  // Four sides start at 45 degrees and so give the corners of an upright square, which `Beam`
  // relies on.
  const float angle = 2 * kPi * (index + 0.5f) / sides;
  return {std::sin(angle), std::cos(angle)};
}

Vec3 Perpendicular(Vec3 direction, Vec3 wanted) {
  for (Vec3 candidate : {wanted, kForward, kUp}) {
    const Vec3 flat = ProjectOnPlane(candidate, direction);
    // For a unit direction this passes over a candidate within about 3 degrees of it, whose
    // remainder would be too short to give a steady direction.
    if (Length(flat) > 0.05f) return Normalized(flat);
  }
  return kRight;
}

/// The same stream for the same place, to a tenth of a millimetre.
RandomStream StreamAt(Vec3 point, int seed) {
  uint64_t key = static_cast<uint64_t>(seed);
  for (int axis = 0; axis < 3; ++axis) {
    // Unsigned arithmetic wraps, so negative coordinates and large products still give a definite
    // key.
    key = key * 0x9E3779B97F4A7C15 + static_cast<uint64_t>(std::llround(point[axis] * 9973.0));
  }
  return RandomStream(key);
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Moves each edge to its left, which is inwards only for an anticlockwise outline. The result has
// the same number of corners in the same order, so that bands can join the two.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inner;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    // At a square corner with `in` (1, 0) and `out` (0, 1) the mitre is (1, 1), and the corner
    // moves by (-1, 1) times the distance: exactly that far from both edges.
    const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
    // Sharp corners would shoot across the shape, so the mitre is limited.
    const Vec2 mitre = (in + out) / std::max(1 + Dot(in, out), 0.4f);
    inner.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
  }
  return inner;
}

/// Cuts an anticlockwise outline into triangles, by clipping its ears.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::array<size_t, 3>> triangles;
  // Indices into the outline of the corners not yet cut off. The triangles hold such indices too,
  // so `Extrude` can use them for both of its ends.
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                      left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](const std::array<size_t, 3>& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](size_t other) {
             const Vec2 p = outline[other];
             // Compared by place and not by index, so that a second corner at the same point does
             // not block the ear.
             return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                    Turn(c, a, p) >= 0;
           });
  };
  while (left.size() >= 3) {
    // The last corner is taken untested when no other is an ear. So each pass removes one corner,
    // the loop ends even for an outline that crosses itself, and n corners give n - 2 triangles.
    size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

/// A level rectangle with its corners cut off.
std::vector<Vec3> ChamferedLoop(Vec3 center, Vec2 half, float cut) {
  std::vector<Vec3> loop;
  for (Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    // With a half size of (2, 1) and a cut of 0.25 the first corner becomes (2, 0.75) and (1.75,
    // 1). Where the signs differ the pair is swapped, which keeps the loop running one way round.
    // A cut of 0 leaves pairs of equal points, which `AddFacet` merges.
    Vec2 pair[] = {{half.x, half.y - cut}, {half.x - cut, half.y}};
    if (sign.x != sign.y) std::swap(pair[0], pair[1]);
    for (Vec2 point : pair) loop.push_back(center + Vec3(point.x * sign.x, 0, point.y * sign.y));
  }
  return loop;
}

}  // namespace

MeshBuilder::Face MeshBuilder::Facet::Describe() const {
  Vec3 sum = kZero, area = kZero;
  const Vec3 origin = corners[0].position;
  for (size_t i = 0; i < corners.size(); ++i) {
    sum += corners[i].position;
    // A sum of cross products fanned from the first corner: its length is twice the area and its
    // direction the normal. Parts that a hollow corner counts too much are taken off again by
    // their opposite sign.
    if (i > 1) area += Cross(corners[i - 1].position - origin, corners[i].position - origin);
  }
  // The faces of a screw head are far smaller than what `Normalized` takes for zero.
  const float size = Length(area);
  return {sum / static_cast<float>(corners.size()), size > 0 ? area / size : kUp, color};
}

Faces Faces::Paint(const std::function<Color(const Face&)>& painter) {
  for (size_t i = first; i < end; ++i)
    mesh.polygons[i].color = painter(mesh.polygons[i].Describe());
  return *this;
}

Faces Faces::Mottle(float amount, int seed) {
  return Paint([&](const Face& face) {
    // The shade depends on the face's centre, so the same shape in the same place is mottled alike
    // each time; an amount of 0.1 gives factors from 0.9 to 1.1.
    return face.color.Shaded(1 + StreamAt(face.center, seed).Float(-amount, amount));
  });
}

Faces Faces::Warp(const std::function<Vec3(Vec3)>& move) {
  for (size_t i = first; i < end; ++i) {
    // Neighbouring faces hold their own copies of a shared corner, so `move` must give equal
    // results for equal points or gaps open. The order of corners stays, so a move that mirrors
    // turns the faces inside out.
    for (Corner& corner : mesh.polygons[i].corners) corner.position = move(corner.position);
  }
  return *this;
}

Faces Faces::Roughen(float amount, int seed) {
  // The shift comes from the place alone, which moves all copies of a shared corner together.
  return Warp([&](Vec3 point) { return point + StreamAt(point, seed).InsideSphere() * amount; });
}

Faces Faces::Move(Vec3 offset) {
  return Warp([&](Vec3 point) { return point + offset; });
}

Faces Faces::Turn(Quat rotation, Vec3 pivot) {
  return Warp([&](Vec3 point) { return pivot + rotation * (point - pivot); });
}

Faces Faces::Bind(const std::function<int(Vec3)>& boneAt) {
  for (size_t i = first; i < end; ++i) {
    // The function gets the point as already placed by the builder's transform, not as the shape
    // was given it.
    for (Corner& corner : mesh.polygons[i].corners) corner.bone = boneAt(corner.position);
  }
  return *this;
}

Faces Faces::ProjectUvs(float tileSize) {
  for (size_t i = first; i < end; ++i) {
    // Projects along the axis that the face looks along most; on a tie x goes before y and y
    // before z. With a tile size of 2 a point 3 m along gets a coordinate of 1.5.
    const Vec3 facing = glm::abs(mesh.polygons[i].Describe().normal);
    for (Corner& corner : mesh.polygons[i].corners) {
      const Vec3 p = corner.position / tileSize;
      corner.uv = facing.x >= std::max(facing.y, facing.z) ? Vec2(p.z, p.y)
                  : facing.y >= facing.z                   ? Vec2(p.z, p.x)
                                                           : Vec2(p.x, p.y);
    }
  }
  return *this;
}

Faces Faces::AddBacks() {
  const size_t start = mesh.polygons.size();
  for (size_t i = first; i < end; ++i) {
    // A copy, because adding to the list may move its elements. Keeping the first corner and
    // reversing the others turns the face round, and the returned range covers the new faces
    // alone.
    Facet back = mesh.polygons[i];
    std::reverse(back.corners.begin() + 1, back.corners.end());
    mesh.polygons.push_back(std::move(back));
  }
  return {mesh, start};
}

std::vector<MeshBuilder::Outline> Faces::Outlines() const {
  std::vector<Outline> outlines;
  for (size_t i = first; i < end; ++i) {
    const Facet& facet = mesh.polygons[i];
    Outline& outline = outlines.emplace_back(Outline{facet.Describe(), {}, facet.corners[0].bone});
    for (const Corner& corner : facet.corners) {
      outline.points.push_back(corner.position);
      // An outline has one bone, the lowest number among its corners, even where a face spans two.
      outline.bone = std::min(outline.bone, corner.bone);
    }
  }
  return outlines;
}

Faces Faces::Mirror() {
  // Flipping x turns a face inside out, and `AddBacks` has already done so once; the two cancel,
  // and the copies face outwards like the originals.
  return AddBacks().Warp([](Vec3 point) { return Vec3(-point.x, point.y, point.z); });
}

MeshBuilder& MeshBuilder::Paint(Color newColor) {
  color = newColor;
  return *this;
}

MeshBuilder& MeshBuilder::Bone(int newBone) {
  bone = newBone;
  return *this;
}

Faces MeshBuilder::At(const Mat4& placement, const std::function<void()>& draw) {
  const size_t first = polygons.size();
  // Put back after drawing, so that paint, bone and nested placements set inside `draw` do not
  // leak out. The placement is applied within the one already in force.
  const auto before = std::tuple(transform, color, bone);
  transform *= placement;
  draw();
  std::tie(transform, color, bone) = before;
  return {*this, first};
}

Faces MeshBuilder::At(Vec3 position, Quat rotation, const std::function<void()>& draw) {
  return At(Compose(position, rotation), draw);
}

Faces MeshBuilder::Mirrored(const std::function<void()>& draw) {
  return Group([&] {
    // The second pass has a transform that mirrors; `FaceOutwards` sets its solids right and
    // `Polygon` its single faces.
    for (float side : {1.f, -1.f}) At(Compose(kZero, kIdentity, {side, 1, 1}), draw);
  });
}

Faces MeshBuilder::Around(Vec3 axis, int count, const std::function<void()>& draw) {
  return Group([&] {
    // Divided by the count, so the full turn is not drawn twice: 4 copies stand at 0, 90, 180 and
    // 270 degrees.
    for (int i = 0; i < count; ++i) At(kZero, AngleAxis(360.f * i / count, axis), draw);
  });
}

Faces MeshBuilder::Polygon(const std::vector<Vec3>& points) {
  const size_t first = polygons.size();
  // A single face has no volume to tell its outside by, so `FaceOutwards` leaves its direction
  // alone. Its corners are reversed here when the transform mirrors, which keeps it facing as the
  // points were meant.
  AddCap({points, bone, color}, glm::determinant(transform) < 0);
  return FaceOutwards(first);
}

Faces MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  return TaperedBox(center, size, {size.x, size.z}, {}, bevel);
}

Faces MeshBuilder::TaperedBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift, float bevel) {
  // The bevel may take at most half of each size, or the loops would cross. A top that narrows to
  // an edge or a point therefore gets none.
  bevel = std::min(
      {detail < 1 ? 0 : bevel, size.x / 2, size.y / 2, size.z / 2, topSize.x / 2, topSize.y / 2});
  const auto loopAt = [&](float height, float inset) {
    const float t = InverseLerp(0, size.y, height);
    // At the very bottom and top the inset equals the bevel, so the rectangle is smaller and has
    // sharp corners; one bevel further in it is full size with its corners cut. A 2 m wide box
    // with a bevel of 0.1 goes from a half width of 0.9 to 1 over the first 0.1 m.
    return ChamferedLoop(center + Vec3(topShift.x * t, height - size.y / 2, topShift.y * t),
                         Lerp(Vec2(size.x, size.z), topSize, t) / 2.f - inset, bevel - inset);
  };
  return Hull(
      {loopAt(0, bevel), loopAt(bevel, 0), loopAt(size.y - bevel, 0), loopAt(size.y, bevel)});
}

Faces MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size) {
  return Loft({{.center = from, .radius = size / 2.f, .squareness = 1},
               {.center = to, .radius = size / 2.f, .squareness = 1}},
              4);
}

Faces MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

Faces MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return Tube({from, to}, fromRadius, toRadius, sides);
}

Faces MeshBuilder::Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius,
                        int sides) {
  // A bent rod spans a wide box, and is still as thin as it is across.
  const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(transform))));
  if (2 * std::max(fromRadius, toRadius) * scale < smallest) return {*this, polygons.size()};
  std::vector<Section> sections;
  for (Vec3 point : path) {
    // Radii are spread by the number of points and not by length: three points get 0, 0.5 and 1
    // wherever the middle one lies.
    const float along = InverseLerp(0, path.size() - 1, sections.size());
    sections.push_back({point, Vec2(Lerp(fromRadius, toRadius, along))});
  }
  return Loft(sections, sides);
}

Faces MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int bands) {
  // Half a unit circle from pole to pole, as distance from the axis and height; the placement
  // below stretches it to the radii. At the poles the loops shrink to a point, and the quads there
  // become triangles.
  std::vector<Vec2> profile{{0, -1}};
  bands = Fewer(bands, 2);
  for (int band = 1; band < bands; ++band) {
    profile.emplace_back(std::sin(kPi * band / bands), -std::cos(kPi * band / bands));
  }
  profile.emplace_back(0, 1);
  return At(Compose(center, kIdentity, radii), [&] { Lathe(kZero, kUp, profile, sides); });
}

Faces MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides) {
  constexpr int kAround = 6;
  std::vector<Vec2> profile;
  // One step more than there are sides, and `%` makes the last point exactly the first. `AddSolid`
  // then sees a closed ring and adds no caps.
  for (int i = 0; i <= kAround; ++i) {
    profile.push_back(Vec2(radius, 0) + OnCircle(i % kAround, kAround) * (thickness / 2));
  }
  return Lathe(center, axis, profile, sides);
}

// Each profile point gives the distance from the axis in x and the way along it in y. The profile
// may run in either direction, since the faces are turned outwards at the end.
Faces MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides) {
  axis = Normalized(axis);
  sides = Fewer(sides, 4);
  const Vec3 side = Perpendicular(axis, kRight), up = Cross(axis, side);
  std::vector<Loop> loops;
  for (Vec2 step : profile) {
    Loop& loop = loops.emplace_back(Loop{{}, bone, color});
    for (int i = 0; i < sides; ++i) {
      const Vec2 out = OnCircle(i, sides) * step.x;
      loop.points.push_back(origin + axis * step.y + side * out.x + up * out.y);
    }
  }
  return AddSolid(loops);
}

// The outline's x becomes z and its y stays y, while the width runs along x. A width of 1 with a
// bevel of 0.1 puts loops at -0.5, -0.4, 0.4 and 0.5 from `centerX`, the outer two inset. The caps
// are cut into triangles first, because `Build` fans each polygon from its first corner, which
// would go wrong on a hollow outline.
Faces MeshBuilder::Extrude(const std::vector<Vec2>& outline, float width, float bevel,
                           float centerX) {
  if (detail < 1) bevel = 0;
  const std::vector<Vec2> outer = Anticlockwise(outline), inner = Inset(outer, bevel);
  const auto loopAt = [&](const std::vector<Vec2>& points, float x) {
    Loop loop{{}, bone, color};
    for (Vec2 point : points) loop.points.emplace_back(centerX + x, point.y, point.x);
    return loop;
  };
  const float half = width / 2;
  const std::vector loops{loopAt(inner, -half), loopAt(outer, bevel - half),
                          loopAt(outer, half - bevel), loopAt(inner, half)};
  const size_t first = polygons.size();
  AddBands(loops);
  for (const auto& [a, b, c] : Triangulate(inner)) {
    for (const Loop* end : {&loops.front(), &loops.back()}) {
      AddCap({{end->points[a], end->points[b], end->points[c]}, bone, color},
             end == &loops.front());
    }
  }
  return FaceOutwards(first);
}

Faces MeshBuilder::Loft(const std::vector<Section>& sections, int sides, Vec3 across) {
  sides = Fewer(sides, 4);
  std::vector<Loop> loops;
  Loop loop{{}, bone, color};
  Vec3 along = kZero;
  for (size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    Vec3 heading = Normalized(section.center - sections[i ? i - 1 : 0].center);
    // The heading is the sum of the directions from the last section and to the next one
    // elsewhere, which mitres a bend. Sections at the same centre, used for a step in width, are
    // skipped; if nothing is left, the earlier heading stays.
    for (size_t next = i + 1; next < sections.size(); ++next) {
      if (sections[next].center == section.center) continue;
      heading += Normalized(sections[next].center - section.center);
      break;
    }
    if (heading != kZero) along = Normalized(heading);
    // Carrying the width on from section to section keeps a winding path from twisting.
    across = Perpendicular(along, across);
    const Vec3 up = Cross(along, across);
    // A section without a bone or colour of its own takes those of the section before it, and the
    // first takes the builder's.
    loop = {{}, section.bone.value_or(loop.bone), section.color.value_or(loop.color)};
    for (int side = 0; side < sides; ++side) {
      const Vec2 round = OnCircle(side, sides);
      // Dividing by the larger part pushes a point out to the unit square: (0.38, 0.92) becomes
      // about (0.41, 1). Squareness then blends between circle and square.
      const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
      const Vec2 out = Lerp(round, square, section.squareness) * section.radius;
      loop.points.push_back(section.center + across * out.x + up * out.y);
    }
    loops.push_back(loop);
  }
  return AddSolid(loops);
}

// Every loop needs as many points as the first: `AddBands` pairs them by index, and a shorter one
// makes `at` throw.
Faces MeshBuilder::Hull(const std::vector<std::vector<Vec3>>& loops) {
  std::vector<Loop> painted;
  for (const std::vector<Vec3>& points : loops) painted.push_back({points, bone, color});
  return AddSolid(painted);
}

MeshBuilder::Corner MeshBuilder::Place(Vec3 point, int carrier) const {
  return {MultiplyPoint(transform, point), carrier};
}

void MeshBuilder::AddFacet(std::vector<Corner> corners, Color facetColor) {
  const auto same = [](const Corner& a, const Corner& b) {
    return Distance(a.position, b.position) < kSamePoint;
  };
  // `std::unique` compares neighbours only, so the last corner is checked against the first
  // separately. Quads at a tip become triangles and collapsed bands vanish; every stored facet has
  // at least three corners, on which `Describe` and `TriangleCount` depend.
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() >= 3) polygons.push_back({std::move(corners), facetColor});
}

void MeshBuilder::AddBands(const std::vector<Loop>& loops) {
  for (size_t band = 1; band < loops.size(); ++band) {
    const Loop &from = loops[band - 1], &to = loops[band];
    for (size_t i = 0; i < from.points.size(); ++i) {
      const size_t next = (i + 1) % from.points.size();
      // A band takes its colour from the loop it starts at, but each end keeps its own loop's
      // bone, so it can stretch between two.
      AddFacet({Place(from.points[i], from.bone), Place(from.points[next], from.bone),
                Place(to.points.at(next), to.bone), Place(to.points.at(i), to.bone)},
               from.color);
    }
  }
}

void MeshBuilder::AddCap(const Loop& loop, bool atStart) {
  std::vector<Corner> corners;
  for (Vec3 point : loop.points) corners.push_back(Place(point, loop.bone));
  // The start cap runs against its loop and the end cap with it. That matches the bands, so the
  // faces of a solid all point out or all point in, and `FaceOutwards` can turn them as one.
  if (atStart) std::ranges::reverse(corners);
  AddFacet(std::move(corners), loop.color);
}

Faces MeshBuilder::AddSolid(const std::vector<Loop>& loops) {
  const size_t first = polygons.size();
  AddBands(loops);
  // Loops that return exactly to their start form a ring and need no caps. A single loop is its
  // own end, so it adds nothing.
  if (!loops.empty() && loops.front().points != loops.back().points) {
    AddCap(loops.front(), true);
    AddCap(loops.back(), false);
  }
  return FaceOutwards(first);
}

int MeshBuilder::Fewer(int count, int least) const {
  // With a detail of 0.5 and a least of 4, 12 sides become 6 and 6 sides become 4; a count of 3
  // stays 3 and is never raised to the least.
  return std::max(std::min(count, least), static_cast<int>(std::lround(count * detail)));
}

Faces MeshBuilder::FaceOutwards(size_t first) {
  // Everything from `first` to the end of the list must belong to this one solid, since it is
  // judged, dropped or turned as a whole.
  const std::span solid = std::span(polygons).subspan(first);
  if (smallest > 0) {
    Bounds extent;
    for (const Facet& facet : solid) {
      for (const Corner& corner : facet.corners) extent.Include(corner.position);
    }
    const Vec3 size = extent.Size();
    // The middle of the three sizes: a rod as thin as that is lost too.
    if (std::max({std::min(size.x, size.y), std::min(size.y, size.z), std::min(size.x, size.z)}) <
        smallest) {
      polygons.resize(first);
      return {*this, first};
    }
  }
  float volume = 0;
  for (const Facet& facet : solid) {
    const auto corner = [&](size_t i) {
      return facet.corners[i].position - solid[0].corners[0].position;
    };
    for (size_t i = 2; i < facet.corners.size(); ++i) {
      // Adds six times the signed volume between each triangle and the solid's first corner. It is
      // positive when the faces look outwards, and negative when a mirroring transform or the
      // direction of the loops has turned them in. Measuring from a corner keeps the numbers small
      // far from the origin.
      volume += Dot(corner(0), Cross(corner(i - 1), corner(i)));
    }
  }
  if (volume < 0) {
    for (Facet& facet : solid) std::ranges::reverse(facet.corners);
  }
  return {*this, first};
}

Bounds MeshBuilder::Extent() const {
  Bounds bounds;
  for (const Facet& facet : polygons) {
    for (const Corner& corner : facet.corners) bounds.Include(corner.position);
  }
  return bounds;
}

int MeshBuilder::TriangleCount() const {
  size_t count = 0;
  // Matches the fans that `Build` makes: a quad counts as two.
  for (const Facet& facet : polygons) count += facet.corners.size() - 2;
  return static_cast<int>(count);
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  for (size_t i = 0; i < polygons.size(); ++i) {
    for (size_t start : partStarts) {
      // Starts are kept as polygon numbers and become positions in `indices` here, before the
      // polygon adds its own. Two equal starts give an empty part, so later parts still meet their
      // materials.
      if (start == i) mesh->partStarts.push_back(mesh->indices.size());
    }
    const Facet& facet = polygons[i];
    const Vec3 normal = facet.Describe().normal;
    const uint32_t first = mesh->vertices.size();
    for (const Corner& corner : facet.corners) {
      // Each polygon gets vertices of its own with one normal, which gives flat shading with hard
      // edges.
      mesh->vertices.push_back({corner.position, normal, facet.color, corner.uv, corner.bone});
    }
    for (uint32_t last = first + 2; last < mesh->vertices.size(); ++last) {
      mesh->indices.insert(mesh->indices.end(), {first, last - 1, last});
    }
  }
  return mesh;
}

}  // namespace tarvik
