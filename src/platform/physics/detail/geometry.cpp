/*
 * Measures gaps, touches, sweeps and rays between placed shapes. Bullet's closest-point search
 * handles only two convex shapes, so the probe must be convex, while `ForEachPiece` cuts the
 * target into convex pieces near the region in question. `Advance` turns repeated measurements
 * into a sweep, and a ray against a convex shape is the sweep of a point. Travel is counted in
 * lengths of `direction`, so it is in metres when that is a unit vector.
 */
#include "platform/physics/detail/geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace tarvik::detail {
namespace {

constexpr float kArrived = 2e-4f;  // metres from its goal at which a sweep ends
constexpr float kGraze = 5e-4f;    // metres that a probe sliding along a face may sink by rounding
constexpr float kPadding = 0.1f;   // metres round a region, so that its own faces are never nearest

using PieceVisitor = std::function<void(const PlacedShape&)>;

struct TriangleVisitor : btTriangleCallback {
  const btTransform& transform;
  const PieceVisitor& visit;

  TriangleVisitor(const btTransform& transform, const PieceVisitor& visit)
      : transform(transform), visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    // The first corner becomes the origin and the transform takes up the offset, which keeps the
    // numbers small far from the target's middle. The triangle lives only as long as the visit.
    btTriangleShape triangle({0, 0, 0}, corners[1] - corners[0], corners[2] - corners[0]);
    triangle.setMargin(0);
    visit({&triangle, btTransform(transform.getBasis(), transform * corners[0])});
  }
};

/// Visits the convex pieces of a shape that lie in a region.
void ForEachPiece(const PlacedShape& target, const Bounds& region, const PieceVisitor& visit) {
  btVector3 low, high;
  btTransformAabb(ToBullet(region.min), ToBullet(region.max), kPadding, target.transform.inverse(),
                  low, high);
  if (target.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Only the near part of a box is measured: on a long wall or floor the rounding shows.
    const btVector3 half = static_cast<const btBoxShape*>(target.shape)->getHalfExtentsWithMargin();
    // What is left is the overlap of box and region, in the box's own space. A floor reaching from
    // -50 to 50 with a padded region from 1.9 to 3.1 yields a part 1.2 long round 2.5.
    low.setMax(-half);
    high.setMin(half);
    const btVector3 size = high - low;
    if (size[size.minAxis()] <= 0) return;
    btBoxShape part(size / 2);
    // The margin is part of the box's size, so it must not exceed half the thinnest side.
    part.setMargin(std::min(kShapeMargin, size[size.minAxis()] / 2));
    visit({&part, btTransform(target.transform.getBasis(), target.transform * (low + size / 2))});
  } else if (target.shape->isConvex()) {
    visit(target);
  } else if (target.shape->isConcave()) {
    TriangleVisitor triangles(target.transform, visit);
    static_cast<const btConcaveShape*>(target.shape)->processAllTriangles(&triangles, low, high);
  }
}

// The distance is negative when the two overlap. The point lies on the piece, and the normal runs
// from the piece towards the probe.
Gap Measure(const PlacedShape& probe, const PlacedShape& piece) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(probe.shape),
                             static_cast<const btConvexShape*>(piece.shape), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = probe.transform;
  input.m_transformB = piece.transform;
  btPointCollector nearest;
  detector.getClosestPoints(input, nearest, nullptr);
  // There is no answer only when their very middles coincide.
  if (!nearest.m_hasResult) return {-kShapeMargin, FromBullet(probe.transform.getOrigin()), kUp};
  return {nearest.m_distance, FromBullet(nearest.m_pointInWorld),
          FromBullet(nearest.m_normalOnBInWorld)};
}

// `Touch` takes a probe's origin for a point of the probe. The origin of a hull can lie outside
// it.
bool IsCentred(const btCollisionShape& convex) {
  return convex.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE;
}

struct Span {
  float from, to;
};

/// The part of a ray that lies in a box.
std::optional<Span> Clip(const Ray& ray, float length, const Bounds& box) {
  // Each axis narrows the span to where the ray is between that pair of faces. From x = 0 along +x
  // with length 4, a box from 2 to 5 leaves 2 to 4.
  Span span{0, length};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (std::abs(speed) > 1e-9f) {
      span.from = std::max(span.from, std::min(low / speed, high / speed));
      span.to = std::min(span.to, std::max(low / speed, high / speed));
    } else if (low > 0 || high < 0) {
      // The ray runs along this pair of faces, so it is between them all the way or not at all.
      return {};
    }
  }
  if (span.from > span.to) return {};
  return span;
}

/// The part of its way on which a probe with these bounds is near the target.
std::optional<Span> Approach(const Bounds& probe, Vec3 direction, float length,
                             const PlacedShape& target) {
  const Bounds bounds = target.WorldBounds();
  // Growing the target by half the probe lets the probe count as a point. For a probe 1 m wide, a
  // target from 4 to 6 becomes 3.4 to 6.6.
  const Vec3 half = probe.Size() / 2.f + kPadding;
  return Clip({probe.Center(), direction}, length, {bounds.min - half, bounds.max + half});
}

/// Steps to the plane that parts the two, which can never overshoot, until they meet.
std::optional<Impact> Advance(const PlacedShape& probe, Vec3 direction, Span span, float clearance,
                              const PlacedShape& piece) {
  float travel = span.from;
  float allowed = clearance;
  for (int round = 0; round < 32; ++round) {
    PlacedShape moved = probe;
    moved.transform.getOrigin() += ToBullet(direction * travel);
    const Gap gap = Measure(moved, piece);
    // A probe that starts nearer than the clearance may keep the gap it has, less a little for
    // rounding, so it can still slide along a wall. With a clearance of 0.02 and a gap of 0.01,
    // `allowed` is 0.0095.
    if (round == 0 && clearance > 0) allowed = std::min(clearance, gap.distance) - kGraze;
    const float closing = -Dot(gap.normal, direction);
    // No impact if it moves away or alongside, or if the way left is too short to close the gap.
    // With 2 m left and a closing of 0.0001 it sinks 0.0002, less than `kGraze`, and passes.
    if (closing <= 0 || gap.distance - allowed > (span.to - travel) * closing) return {};
    // The gap is measured along the normal, so a slanting approach goes farther: a gap of 1 with a
    // closing of 0.5 allows 2 m.
    travel += std::max(0.f, gap.distance - clearance) / closing;
    if (gap.distance - clearance < kArrived) return Impact{travel, gap.point, gap.normal};
  }
  return {};
}

std::optional<Impact> TraceTriangles(const Ray& ray, Span span, const PlacedShape& target) {
  const btTransform from = ToBullet(Pose{ray.At(span.from)});
  const btTransform to = ToBullet(Pose{ray.At(span.to)});
  btCollisionObject unused;
  btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &unused, target.shape, target.transform, nearest);
  if (!nearest.hasHit()) return {};
  // The fraction counts within the span, not the whole ray: 0.25 of a span from 2 to 6 is 3.
  return Impact{Lerp(span.from, span.to, nearest.m_closestHitFraction),
                FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld)};
}

}  // namespace

Bounds PlacedShape::WorldBounds() const {
  btVector3 low, high;
  shape->getAabb(transform, low, high);
  return {FromBullet(low), FromBullet(high)};
}

std::optional<Gap> NearestGap(const PlacedShape& probe, const PlacedShape& target, float range) {
  std::optional<Gap> nearest;
  const Bounds region = Grown(probe.WorldBounds(), range);
  if (!Intersect(region, target.WorldBounds())) return {};
  ForEachPiece(target, region, [&](const PlacedShape& piece) {
    const Gap gap = Measure(probe, piece);
    // The first piece has to be within range, and later ones at least as near as the best so far.
    // Overlaps are negative, so the deepest wins.
    if (gap.distance <= (nearest ? nearest->distance : range)) nearest = gap;
  });
  return nearest;
}

bool Touch(const PlacedShape& a, const PlacedShape& b) {
  const Bounds boundsA = a.WorldBounds();
  const Bounds boundsB = b.WorldBounds();
  if (!Intersect(boundsA, boundsB)) return false;
  // The larger one is cut into pieces.
  const bool probeIsA = !b.shape->isConvex() ||
                        (a.shape->isConvex() && Length(boundsA.Size()) < Length(boundsB.Size()));
  const PlacedShape& probe = probeIsA ? a : b;
  // Both are made of triangles here, which `Measure` cannot take.
  if (!probe.shape->isConvex()) return false;
  const PlacedShape& target = probeIsA ? b : a;
  // Most of what a wide sphere finds lies well inside it, and needs no measuring.
  if (target.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE && IsCentred(*probe.shape) &&
      probe.transform.getOrigin().distance(target.transform.getOrigin()) <
          target.shape->getMargin()) {
    // Bullet gives a sphere's radius as its margin, so the probe's origin lies inside the sphere.
    return true;
  }
  bool touching = false;
  ForEachPiece(target, probeIsA ? boundsA : boundsB, [&](const PlacedShape& piece) {
    // Once a piece touches, the rest are no longer measured.
    touching = touching || Measure(probe, piece).distance <= 0;
  });
  return touching;
}

std::optional<Impact> Sweep(const PlacedShape& probe, Vec3 direction, float length, float clearance,
                            const PlacedShape& target) {
  const Bounds start = Grown(probe.WorldBounds(), clearance);
  const std::optional<Span> near = Approach(start, direction, length, target);
  if (!near) return {};
  Bounds region;
  // The bounds at both ends of the near stretch enclose all places between them, since the probe
  // does not turn.
  for (const float travel : {near->from, near->to}) {
    region.Include(Bounds{start.min + direction * travel, start.max + direction * travel});
  }
  std::optional<Impact> first;
  ForEachPiece(target, region, [&](const PlacedShape& piece) {
    // A hit shortens the way for the pieces that follow, so a later one replaces it only if it is
    // met no farther along.
    const auto span = Approach(start, direction, first ? first->travel : near->to, piece);
    if (!span) return;
    if (const auto impact = Advance(probe, direction, *span, clearance, piece)) first = impact;
  });
  return first;
}

std::optional<Impact> Trace(const Ray& ray, float length, const PlacedShape& target) {
  const std::optional<Span> span = Clip(ray, length, Grown(target.WorldBounds(), kPadding));
  if (!span) return {};
  if (!target.shape->isConvex()) return TraceTriangles(ray, *span, target);
  // Bullet's own ray against a convex shape is a centimetre out, and its normals wander.
  const btSphereShape point(0);
  const PlacedShape probe{&point, ToBullet(Pose{ray.origin})};
  // A ray that starts inside a convex shape does not hit it. If the span begins later, the start
  // is outside the bounds and needs no test.
  if (span->from == 0 && Touch(probe, target)) return {};
  std::optional<Impact> impact = Sweep(probe, ray.direction, length, 0, target);
  // The measured point may be slightly off the ray, so it is taken from the travel instead.
  if (impact) impact->point = ray.At(impact->travel);
  return impact;
}

}  // namespace tarvik::detail
