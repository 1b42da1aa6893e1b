/*
 * Turns vehicle designs into scene objects. BuildVehicle makes the body, wheels, glass and lamp
 * glows that cars and trailers share, and hands back a drawing of the whole vehicle for the far
 * look. The two public builders pass it their differences, and add the far look once that drawing
 * is filled in. The drawings refer to the builder's local design, so they can only be run while it
 * exists.
 */
#include "content/art/vehicles/vehicle_models.h"

#include "content/art/characters/seating.h"
#include "content/art/vehicles/vehicle_designs.h"

namespace tarvik {
namespace {

using namespace VehicleParts;

// DrawLamps knows a headlamp by this exact colour and leaves its lens unshaded.
constexpr Color kHeadLight = Color::Hex(0xfff3c4);
constexpr Color kBrakeLight = Color::Hex(0xf02a1e);
constexpr Color kAmber = Color::Hex(0xffa01e);
/// What the glass looks like from afar, with the dark cab behind it.
constexpr Color kFarGlass = Color::Hex(0x52707e);

/// A lens on the front or, behind the origin, on the back of a vehicle.
struct Lamp {
  Vec3 center;
  Vec2 size;
  Color color;

  Lamp OnLeft() const { return {LeftOf(center), size, color}; }
  /// A slab of the lens's shape, wider by `margin` and standing out by `depth`.
  void Slab(MeshBuilder& mesh, float margin, float depth) const {
    // The box is centred on the lens and reaches `depth` both ways, so it serves the front and the
    // back alike. The round shape below stands out only along kForward; the rear lamps all have
    // oblong sizes and never take it.
    if (size.x != size.y) {
      mesh.Box(center, {size.x + margin * 2, size.y + margin * 2, depth * 2}, 0.015f);
      return;
    }
    const float radius = size.x / 2 + margin;
    mesh.Lathe(center, kForward,
               {{radius, -0.05f}, {radius, depth - 0.015f}, {radius * 0.7f, depth}}, 12);
  }
};

// The three rear lamps are stacked about `tailLamp`. Their lenses span -0.015 to 0.135, -0.095 to
// -0.025 and -0.165 to -0.105, which leaves gaps of 0.01 that the trim around them covers.
// Changing one height or offset means shifting the others.
Lamp BrakeLamp(const VehicleDesign& design) {
  return {design.tailLamp + kUp * 0.06f, {0.13f, 0.15f}, kBrakeLight};
}
Lamp RearIndicator(const VehicleDesign& design) {
  return {design.tailLamp - kUp * 0.06f, {0.13f, 0.07f}, kAmber};
}
Lamp ReverseLamp(const VehicleDesign& design) {
  return {design.tailLamp - kUp * 0.135f, {0.13f, 0.06f}, kWhite};
}
Lamp HeadLamp(const CarDesign& design) {
  return {design.headLamp, design.headLampSize, kHeadLight};
}
Lamp FrontIndicator(const CarDesign& design) {
  // Half the headlamp's height plus 0.07 leaves 0.045 between the lenses, just enough for two trim
  // margins of 0.022.
  return {design.headLamp - kUp * (design.headLampSize.y / 2 + 0.07f), {0.14f, 0.05f}, kAmber};
}

void DrawLamps(MeshBuilder& mesh, const std::vector<Lamp>& lamps) {
  mesh.Mirrored([&] {
    for (const Lamp& lamp : lamps) {
      lamp.Slab(mesh.Paint(kTrim), 0.022f, 0.028f);
      // The lens stands 0.017 further out than its trim. Lenses other than the headlamps are
      // darkened, so that they look unlit until their glow is laid over them.
      lamp.Slab(mesh.Paint(lamp.color.Shaded(lamp.color == kHeadLight ? 1 : 0.75f)), 0, 0.045f);
    }
  });
}

/// Light to lay over the lenses, with a halo of faint shells.
SceneObject& AddGlow(SceneObject& body, const std::string& model, std::string name,
                     const std::vector<Lamp>& lamps) {
  const auto draw = [&](MeshBuilder& mesh) {
    for (const Lamp& lamp : lamps) {
      // Slightly larger than the lens and 0.007 in front of it, or the lens would hide the light.
      lamp.Slab(mesh.Paint(lamp.color), 0.004f, 0.052f);
      // The light is additive, so the faint shells sum up where they overlap: three layers near
      // the lamp, one at the rim of the halo, which makes it fade outwards.
      for (float spread : {0.04f, 0.07f, 0.11f}) {
        mesh.Paint(lamp.color.Shaded(0.06f))
            .Ellipsoid(lamp.center, Vec3(lamp.size / 2.f + spread, 0.05f + spread), 10, 6);
      }
    }
  };
  SceneObject& glow = body.AddChild(std::move(name)).SetActive(false);
  const auto light = Cached<Material>("Lamp glow", [] { return Material::Additive(kWhite); });
  AddMesh(glow, model, draw, light).castsShadows = false;
  return glow;
}

/// Builds what cars and trailers share, with the ground at `ground`. `fittings` draws more of the
/// body, and `panes` its glass. What is drawn near is also drawn in the far look, by `AddFarLook`
/// with the returned drawing.
VehicleModel BuildVehicle(SceneObject& parent, const VehicleDesign& design, Vec3 ground,
                          std::vector<Lamp> indicators, const DrawMesh& fittings,
                          const DrawMesh& panes, DrawMesh& farLook) {
  const auto placed = [&](const Bounds& box) { return Bounds{box.min + ground, box.max + ground}; };
  // Expects at least one axle, and the same wheel on all of them: the near wheels take this style,
  // while the far look reads each axle's own.
  const WheelStyle& style = design.axles.front().wheel;
  VehicleModel model{.body = parent.AddChild("Body", ground),
                     .wheelRadius = style.radius,
                     .wheelWidth = style.width,
                     .cargo = placed(design.cargo)};
  for (const Bounds& box : design.colliders) model.colliders.push_back(placed(box));

  // Joining the rear indicator to the front ones lets one glow light a whole side. This has to
  // come before `shell`, which copies the list.
  indicators.push_back(RearIndicator(design));
  const Lamp brake = BrakeLamp(design);
  // The lists are captured by value, so turning `indicators` to the left further down doesn't
  // reach this drawing when the far look runs it again.
  const DrawMesh shell = [&design, indicators, brake, fittings](MeshBuilder& mesh) {
    design.body(mesh);
    for (const Axle& axle : design.axles) AxleBeam(mesh, axle);
    DrawLamps(mesh, indicators);
    DrawLamps(mesh, {brake});
    if (fittings) fittings(mesh);
  };
  AddMesh(model.body, design.name, shell);
  for (const Axle& axle : design.axles) {
    for (Vec3 hub : {LeftOf(axle.hub), axle.hub}) {
      // Wheels hang from `parent`, not from the body, and so need the ground's offset added. The
      // glows are children of the body and don't.
      model.wheels.push_back(parent.AddChild("Wheel", hub + ground));
      AddMesh(model.wheels.back(), design.name, [&](MeshBuilder& mesh) { Wheel(mesh, style); });
    }
  }
  if (panes) {
    const auto glass =
        Cached<Material>("Glass", [] { return Material::Transparent(Color::Hex(0x9cc8dc, 0.3f)); });
    AddMesh(model.body->AddChild("Glass"), design.name, panes, glass).castsShadows = false;
  }
  farLook = [&design, shell, panes](MeshBuilder& mesh) {
    shell(mesh);
    for (const Axle& axle : design.axles) {
      for (Vec3 hub : {LeftOf(axle.hub), axle.hub})
        mesh.At(hub, kIdentity, [&] { Wheel(mesh, axle.wheel); });
    }
    // Repaints the panes as a whole with an opaque colour, since the far look is one drawing
    // without the glass material.
    if (panes) mesh.Group([&] { panes(mesh); }).Paint([](const auto&) { return kFarGlass; });
  };
  model.brakeGlow = AddGlow(model.body, design.name, "BrakeGlow", {brake, brake.OnLeft()});
  model.rightIndicatorGlow = AddGlow(model.body, design.name, "RightGlow", indicators);
  // The right glow is already built, so the list can be mirrored in place for the left one.
  for (Lamp& lamp : indicators) lamp = lamp.OnLeft();
  model.leftIndicatorGlow = AddGlow(model.body, design.name, "LeftGlow", indicators);
  return model;
}

Vec3 HitchOf(const CarDesign& design) { return {0, kHitchHeight, design.tail - 0.3f}; }

void CarFittings(MeshBuilder& mesh, const CarDesign& design) {
  DrawLamps(mesh, {HeadLamp(design), ReverseLamp(design.vehicle)});
  // Behind the far look's opaque glass there is no cab to be seen.
  if (mesh.detail >= 1)
    Cockpit(mesh, design.seat, design.glasshouse.beltHalf - 0.03f, design.upholstery);
  // The tow bar leaves the underside of the first collider, dips 0.09 below the ball and comes up
  // into it. A car design therefore needs a collider, with its main body first.
  const Vec3 ball = HitchOf(design), bend = ball - kUp * 0.09f;
  mesh.Paint(kTrim).Tube({{0, design.vehicle.colliders[0].min.y, design.tail + 0.1f},
                          bend + kForward * 0.06f,
                          bend + kUp * 0.03f,
                          ball},
                         0.035f, 0.018f);
  mesh.Paint(kChrome).Ellipsoid(ball, Vec3(0.035f), 6, 4);
  // Only an outlet below the seat gets a pipe here, running 0.45 forward from its mouth.
  if (design.exhaust.y < design.seat.y)
    mesh.Cylinder(design.exhaust, design.exhaust + Vec3(0, 0.05f, 0.45f), 0.04f, 6);
}

}  // namespace

CarModel BuildCarModel(SceneObject& parent, CarKind kind) {
  const CarDesign design = DesignOf(kind);
  const std::string& name = design.vehicle.name;
  DrawMesh farLook;
  CarModel car{BuildVehicle(
      parent, design.vehicle, kZero, {FrontIndicator(design)},
      [&](MeshBuilder& mesh) { CarFittings(mesh, design); },
      [&](MeshBuilder& mesh) { Panes(mesh, design.glasshouse); }, farLook)};
  SceneObject& body = car.body;

  const Lamp head = HeadLamp(design), reverse = ReverseLamp(design.vehicle);
  // The tail lamps are the brake lenses at 0.3 of their light, lit along with the headlamps. The
  // brake glow adds to them when both are active.
  Lamp tail = BrakeLamp(design.vehicle);
  tail.color = tail.color.Shaded(0.3f);
  car.headGlow = AddGlow(body, name, "HeadGlow", {head, head.OnLeft(), tail, tail.OnLeft()});
  car.reverseGlow = AddGlow(body, name, "ReverseGlow", {reverse, reverse.OnLeft()});

  car.seat = body.AddChild("Seat", design.seat);
  car.steeringWheel = body.AddChild("SteeringWheel", design.seat + Seating::kSteeringWheel,
                                    Euler(Seating::kSteeringTilt, 0, 0));
  AddMesh(car.steeringWheel, "Car", SteeringWheel);
  car.handSpace = Seating::kSteeringRadius;
  // 0.9 beyond the left side of the first collider, on the ground and level with the seat.
  car.exit = {car.colliders.front().min.x - 0.9f, 0, design.seat.z};
  car.hitch = HitchOf(design);
  car.headLamp = design.headLamp;
  car.exhaust = design.exhaust;
  AddFarLook(parent, name, kZero, farLook);
  return car;
}

VehicleModel BuildTrailerModel(SceneObject& parent, TrailerKind kind) {
  const VehicleDesign design = DesignOf(kind);
  // Lowers the design by the hitch height, which brings its coupling from 0.55 down to the origin,
  // where it can meet a car's `hitch`.
  const Vec3 ground = kUp * -kHitchHeight;
  DrawMesh farLook;
  VehicleModel trailer = BuildVehicle(parent, design, ground, {}, {}, {}, farLook);
  AddFarLook(parent, design.name, ground, farLook);
  return trailer;
}

}  // namespace tarvik
