#include "platform/vehicle/detail/chassis.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"

namespace tarvik::detail {

/// Holds points of a body still along given directions, each with no more than a given push.
class TyreGrip : public btTypedConstraint {
 public:
  struct Row {
    Vec3 direction;
    Vec3 arm;  ///< from the centre of mass
    float leastForce, mostForce;
  };
  std::vector<Row> rows;

  explicit TyreGrip(btRigidBody& body) : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body) {
    setOverrideNumSolverIterations(20);
  }

 private:
  void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(rows.size()), 0}; }

  void getInfo2(btConstraintInfo2* info) override {
    int at = 0;
    for (const Row& row : rows) {
      const Vec3 turn = Cross(row.arm, row.direction);
      for (int axis = 0; axis < 3; ++axis) {
        info->m_J1linearAxis[at + axis] = row.direction[axis];
        info->m_J1angularAxis[at + axis] = turn[axis];
      }
      info->m_constraintError[at] = 0;
      info->m_lowerLimit[at] = row.leastForce * Time::kPhysicsStep;
      info->m_upperLimit[at] = row.mostForce * Time::kPhysicsStep;
      at += info->rowskip;
    }
  }

  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }
};

namespace {

constexpr float kGravity = -Physics::kGravity.y;
constexpr float kSteepestGround = 0.35f;  // cosine between a wheel's up and what it can stand on
constexpr float kHardestBump = 5;         // times its standing load that a spring may push with
constexpr float kCornering = 9;           // share of full side grip for each radian of slip
constexpr float kCrawl = 1;               // metres a second below which a tyre does not slip at all
constexpr float kRearSteadiness = 1.2f;   // more side grip behind, so that the tail follows
constexpr float kLean = 0.45f;            // share of the true leverage that rolls the body in bends
constexpr float kDive = 0.7f;             // and that pitches it under drive and brake
constexpr float kSafeRoll = 0.45f;        // sine of the roll from which it is pushed back upright
constexpr float kRighting = 70;           // radians a second squared, for each unit of sine beyond
constexpr float kRollCalming = 5;         // per second, beyond the safe roll and in the air

/// Wheels stand on whatever is solid and cannot be pushed, other than the vehicle itself.
class GroundFinder : public btVehicleRaycaster {
 public:
  explicit GroundFinder(const SceneObject& vehicle) : vehicle(vehicle) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    const Vec3 way = FromBullet(to - from);
    const Vec3 down = Normalized(way);
    const auto hit = TheWorld().Trace({FromBullet(from), down}, Length(way),
                                      TheWorld().Rules().Meets(vehicle.Layer()),
                                      [this](const Fixture& fixture) { return IsGround(fixture); });
    if (!hit || -Dot(hit->normal, down) < kSteepestGround) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / Length(way);
    return this;
  }

 private:
  bool IsGround(const Fixture& fixture) const {
    return fixture.solid && (!fixture.body || fixture.body->kinematic) &&
           !fixture.collider.Object().IsUnder(vehicle);
  }

  const SceneObject& vehicle;
};

class Springs : public btRaycastVehicle {
 public:
  Springs(btRigidBody& body, GroundFinder& ground) : btRaycastVehicle({}, &body, &ground) {
    setCoordinateSystem(0, 1, 2);
  }

  /// `place` counts from the centre of mass; `share` is the part of the weight that it carries.
  void Mount(const Wheel& wheel, Vec3 place, float share) {
    const float pace = std::sqrt(kGravity / wheel.sag);
    btVehicleTuning tuning;
    tuning.m_suspensionStiffness = share * pace * pace;
    tuning.m_suspensionCompression = share * pace * wheel.damping * 1.6f;
    tuning.m_suspensionDamping = share * pace * wheel.damping * 2.4f;
    tuning.m_maxSuspensionForce = share * getRigidBody()->getMass() * kGravity * kHardestBump;
    addWheel(ToBullet(place + kUp * wheel.travel), {0, -1, 0}, {-1, 0, 0}, wheel.travel + wheel.sag,
             wheel.radius, tuning, wheel.steers);
  }

 private:
  void updateFriction(btScalar) override {}
};

float LoadOn(const btWheelInfo& wheel) {
  return std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce);
}

/// Degrees for a wheel that far from the middle of the rear axle, so that all circle one point.
float SteerAngle(Vec3 fromRearAxle, float curvature) {
  return Degrees(std::atan2(fromRearAxle.z * curvature, 1 - fromRearAxle.x * curvature));
}

void ResistRolling(btRigidBody& body, bool airborne) {
  const btMatrix3x3& axes = body.getWorldTransform().getBasis();
  const float roll = axes.getColumn(0).y();
  const float excess = roll - Clamp(roll, -kSafeRoll, kSafeRoll);
  if (excess == 0 && !airborne) return;
  const btVector3 forward = axes.getColumn(2);
  const float correction =
      kRighting * excess + kRollCalming * body.getAngularVelocity().dot(forward);
  body.applyTorque(forward * -correction * body.getLocalInertia().z());
}

}  // namespace

Chassis::Chassis() = default;
Chassis::~Chassis() = default;

void Chassis::Carry(Body& body, const std::vector<Ref<Wheel>>& wheels, const WheelOrders& orders) {
  btRigidBody& rigid = body.Rigid();
  GroundFinder ground(body.Object());
  Springs springs(rigid, ground);
  const bool simulated = rigid.isInWorld() && !body.kinematic && rigid.isActive();
  std::vector<Wheel*> mounted;
  std::vector<Vec3> places;
  for (const Ref<Wheel>& wheel : wheels) {
    if (!wheel || !wheel->IsActiveAndEnabled()) continue;
    wheel->current.spin = std::fmod(wheel->current.spin, 360.f);
    wheel->previous = wheel->current;
    if (!simulated) continue;
    mounted.push_back(wheel.Get());
    places.push_back(wheel->RestingPlace(body.Object()) - body.CenterOfMass());
    springs.Mount(*wheel, places.back(), 1.f / wheels.size());
  }
  if (mounted.empty()) return;

  springs.updateVehicle(Time::kPhysicsStep);
  float totalLoad = 0;
  for (int i = 0; i < springs.getNumWheels(); ++i) totalLoad += LoadOn(springs.getWheelInfo(i));
  ResistRolling(rigid, totalLoad == 0);

  grip = std::make_unique<TyreGrip>(rigid);
  const Vec3 rearAxle(0, 0, places.back().z);
  for (int i = 0; i < springs.getNumWheels(); ++i) {
    const float steer = mounted[i]->steers ? SteerAngle(places[i] - rearAxle, orders.curvature) : 0;
    Roll(*mounted[i], springs.getWheelInfo(i), orders, steer, totalLoad);
  }
  TheWorld().Dynamics().addConstraint(grip.get());
}

void Chassis::Roll(Wheel& wheel, const btWheelInfo& info, const WheelOrders& orders, float steer,
                   float totalLoad) {
  wheel.load = LoadOn(info);
  wheel.current.steer = steer;
  wheel.current.lift = std::min(wheel.travel - info.m_raycastInfo.m_suspensionLength, wheel.travel);
  wheel.current.spin += Degrees(wheel.rimSpeed * Time::kPhysicsStep / wheel.radius);
  if (!wheel.IsGrounded()) return;

  const btRigidBody& rigid = grip->getRigidBodyA();
  const Quat rotation = FromBullet(rigid.getOrientation());
  const Vec3 normal = FromBullet(info.m_raycastInfo.m_contactNormalWS);
  const Vec3 ahead =
      Normalized(ProjectOnPlane(rotation * Euler(0, steer + orders.crab, 0) * kForward, normal));
  const Vec3 aside = Cross(normal, ahead);
  const Vec3 arm =
      FromBullet(info.m_raycastInfo.m_contactPointWS - rigid.getCenterOfMassPosition());
  const Vec3 drop = Project(arm, rotation * kUp);
  const Vec3 velocity = FromBullet(rigid.getVelocityInLocalPoint(ToBullet(arm)));
  const float speed = Dot(velocity, ahead);
  wheel.rimSpeed = std::abs(speed) < 0.05f ? 0 : speed;

  // The side force builds up with the slip angle, so that a bend is entered softly.
  const float most = wheel.grip * wheel.load;
  const float slip = kCornering * std::abs(Dot(velocity, aside)) + kCrawl;
  const float side = most * (wheel.steers ? 1 : kRearSteadiness * orders.rearGrip) *
                     std::min(1.f, slip / std::max(std::abs(speed), kCrawl));
  grip->rows.push_back({aside, arm - drop * (1 - kLean), -side, side});

  const float drive = orders.drive * wheel.load / totalLoad;
  const float brake = orders.brake * wheel.load;
  grip->rows.push_back({ahead, arm - drop * (1 - kDive), Clamp(drive - brake, -most, most),
                        Clamp(drive + brake, -most, most)});
}

void Chassis::LetGo() {
  if (grip) TheWorld().Dynamics().removeConstraint(grip.get());
  grip.reset();
}

}  // namespace tarvik::detail
