#include "platform/physics/capsule_controller.h"

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"
#include "platform/scene/engine.h"

namespace tarvik {

using namespace detail;

namespace {

constexpr float kTiny = 1e-5f;       // metres not worth moving
constexpr float kWall = 0.1f;        // a normal that points up less than this holds nothing up
constexpr float kEdgeInset = 0.03f;  // metres beyond an edge at which its top is looked for
constexpr float kJump = 2;           // metres in one step that are not blended
constexpr int kMostSlides = 4;

/// One move of a capsule: up over a step, sideways along walls, and down again. It is a value, so
/// that a try which ends badly can be thrown away.
class Walk {
 public:
  Vec3 center;
  CollisionFlags flags;
  std::vector<ControllerHit> hits;

  Walk(const CapsuleController& controller, Fixture& self)
      : center(FromBullet(self.Placed().transform.getOrigin())),
        controller(&controller),
        self(&self),
        layers(TheWorld().Rules().Meets(self.layer)),
        leastUp(std::cos(Radians(controller.slopeLimit)) - 1e-3f) {}

  void GetClear() {
    // From under the ground the nearest way out would lead further down.
    const float depth = TheWorld().DepthInGround(Probe(), self->layer);
    if (depth > 0) center.y += depth + controller->skinWidth;
    for (int round = 0; round < kMostSlides; ++round) {
      const std::optional<Gap> gap = DeepestIntrusion();
      if (!gap) return;
      center += gap->normal * (controller->skinWidth - gap->distance);
    }
  }

  /// False when it ends higher than it began, on something too steep or too tall.
  bool Go(Vec3 offset, float stepHeight) {
    const float start = center.y;
    const float feet = Probe().WorldBounds().min.y;
    const float rise = std::max(offset.y, 0.f);
    if (const auto ceiling = Advance(kUp, rise + stepHeight)) {
      if (center.y - start < rise) Record(*ceiling, kUp, flags.above);
    }
    const float lifted = std::max(center.y - start - rise, 0.f);
    SlideAlong(Horizontal(offset));
    const std::optional<RayHit> ground = Descend(lifted - std::min(offset.y, 0.f));
    if (!ground) return true;

    RayHit footing = *ground;
    footing.normal = TopOf(*ground);
    Record(footing, -kUp, flags.below);
    if (center.y <= start + rise + 1e-3f) return true;
    const bool onEdge = Dot(footing.normal, ground->normal) < 0.999f;
    return footing.normal.y >= leastUp && !(onEdge && ground->point.y - feet > stepHeight);
  }

 private:
  PlacedShape Probe() const { return {self->geometry.shape.get(), ToBullet(Pose{center})}; }

  World::Filter Obstacles() const {
    return [this](const Fixture& other) { return other.solid && other.carrier != self->carrier; };
  }

  std::optional<Gap> DeepestIntrusion() const {
    std::optional<Gap> deepest;
    const float allowed = controller->skinWidth / 2;
    for (Fixture* other : TheWorld().Index().Near(Grown(Probe().WorldBounds(), allowed), layers)) {
      if (!Obstacles()(*other)) continue;
      const float range = deepest ? deepest->distance : allowed;
      if (const auto gap = NearestGap(Probe(), other->Placed(), range)) deepest = gap;
    }
    return deepest;
  }

  std::optional<RayHit> Advance(Vec3 direction, float length) {
    if (length < kTiny) return {};
    const std::optional<RayHit> hit =
        TheWorld().Sweep(Probe(), direction, length, controller->skinWidth, layers, Obstacles());
    center += direction * (hit ? hit->distance : length);
    return hit;
  }

  void SlideAlong(const Vec3 wanted) {
    Vec3 left = wanted;
    for (int round = 0; round < kMostSlides && Dot(left, wanted) > 0; ++round) {
      const Vec3 direction = Normalized(left);
      const std::optional<RayHit> hit = Advance(direction, Length(left));
      if (!hit) return;
      left -= direction * hit->distance;
      if (hit->normal.y >= leastUp) {
        // Up a slope it keeps its heading.
        left.y -= Dot(left, hit->normal) / hit->normal.y;
        Record(*hit, Normalized(wanted), flags.below);
      } else {
        left = ProjectOnPlane(Horizontal(left), Normalized(Horizontal(hit->normal)));
        Record(*hit, Normalized(wanted), flags.sides);
      }
    }
  }

  /// Comes to rest on whatever faces up, however steep, but slips down walls.
  std::optional<RayHit> Descend(float drop) {
    Vec3 left = -kUp * drop;
    for (int round = 0; round < kMostSlides; ++round) {
      const Vec3 direction = Normalized(left);
      const std::optional<RayHit> hit = Advance(direction, Length(left));
      if (!hit || hit->normal.y >= kWall) return hit;
      left = ProjectOnPlane(left - direction * hit->distance, hit->normal);
    }
    return {};
  }

  /// The round foot meets the edge of a level step at a slant; what counts is the step's top.
  Vec3 TopOf(const RayHit& contact) const {
    if (contact.normal.y > 0.99999f) return contact.normal;
    const Vec3 inwards = -Normalized(Horizontal(contact.normal)) * kEdgeInset;
    const Ray down{contact.point + inwards + kUp * (3 * kEdgeInset), -kUp};
    const auto top = Trace(down, 6 * kEdgeInset, Fixture::Of(*contact.collider).Placed());
    return top && top->normal.y > contact.normal.y ? top->normal : contact.normal;
  }

  void Record(const RayHit& hit, Vec3 direction, bool& flag) {
    flag = true;
    hits.push_back({hit.collider, hit.point, hit.normal, direction});
  }

  const CapsuleController* controller;
  Fixture* self;
  LayerMask layers;
  float leastUp;  ///< of the normal of a slope that can be climbed
};

}  // namespace

CollisionFlags CapsuleController::Move(Vec3 offset) {
  if (!IsActiveAndEnabled() || !IsSane(offset)) return {};
  ShowTruePosition();
  TheWorld().Sync();
  Fixture& self = Fixture::Of(*this);
  if (!self.cluster) return {};
  if (!Time::InPhysicsStep()) {
    stepTravel = kZero;
  } else if (!std::exchange(movedInStep, true)) {
    stepStart = Object().Position();
  }

  Walk start(*this, self);
  const Vec3 origin = start.center;
  start.GetClear();
  Walk walk = start;
  const bool mayStep = offset.y <= 0 && Length(Horizontal(offset)) > kTiny;
  if (!walk.Go(offset, mayStep ? stepOffset : 0) && mayStep) {
    walk = start;
    walk.Go(offset, 0);
  }

  Object().Move(walk.center - origin);
  flags = walk.flags;
  velocity = Time::Delta() > 0 ? (walk.center - origin) / Time::Delta() : kZero;
  for (const ControllerHit& hit : walk.hits) {
    Object().Notify([&](Component& to) { to.OnControllerHit(hit); });
  }
  return walk.flags;
}

void CapsuleController::OnEnable() {
  Collider::OnEnable();
  Engine::On(Phase::Pointers).Add(this, &CapsuleController::ShowTruePosition);
  Engine::On(Phase::Simulation).Add(this, &CapsuleController::EndStep);
  Engine::On(Phase::Interpolation).Add(this, &CapsuleController::ShowBlendedPosition);
}

void CapsuleController::OnDisable() {
  for (const Phase phase : {Phase::Pointers, Phase::Simulation, Phase::Interpolation}) {
    Engine::On(phase).RemoveAll(this);
  }
  blended = movedInStep = false;
  velocity = stepTravel = kZero;
  Collider::OnDisable();
}

void CapsuleController::EndStep() {
  stepTravel = std::exchange(movedInStep, false) ? Object().Position() - stepStart : kZero;
  if (Length(stepTravel) > kJump) stepTravel = kZero;
}

void CapsuleController::ShowBlendedPosition() {
  if (stepTravel == kZero) return;
  blended = true;
  trueLocalPosition = Object().LocalPosition();
  Object().Move(stepTravel * (Time::StepFraction() - 1));
  blendedLocalPosition = Object().LocalPosition();
}

void CapsuleController::ShowTruePosition() {
  if (!std::exchange(blended, false)) return;
  if (Object().LocalPosition() == blendedLocalPosition) {
    Object().SetLocalPosition(trueLocalPosition);
  } else {
    stepTravel = kZero;  // the game has put it somewhere else
  }
}

}  // namespace tarvik
