/*
 * Draws the parts from which vehicles are put together, each at the place its caller gives. Paired
 * parts are built on the right and mirrored, so callers pass right-hand coordinates. Some parts
 * share their geometry to fit each other: body outlines and mudguards follow the same wheel arch,
 * and the panes use the same corner points as the pillars around them. Wheels have a second,
 * plainer form for low detail.
 */
#include "content/art/vehicles/vehicle_parts.h"

#include <algorithm>
#include <cmath>

#include "content/art/characters/seating.h"

namespace tarvik::VehicleParts {
namespace {

constexpr Color kTyre = Color::Hex(0x2c2c2f);

/// The (z, y) points of an arch from its front foot over to its rear foot.
std::vector<Vec2> Arch(const Axle& axle, float sill) {
  constexpr int kSteps = 6;
  const float radius = axle.ArchRadius();
  // The angle at which the circle meets the sill. With the sill at hub height it is 0 and the arch
  // is a half circle. The clamp keeps the argument within what asin accepts and the start between
  // about -30 and 64 degrees; beyond that the feet no longer lie on the sill.
  const float start = std::asin(Clamp((sill - axle.hub.y) / radius, -0.5f, 0.9f));
  std::vector<Vec2> points;
  for (int step = 0; step <= kSteps; ++step) {
    // Going from `start` to its mirror image about the vertical gives seven points, front foot
    // first because the cosine starts out positive and z points forward.
    const float angle = Lerp(start, kPi - start, static_cast<float>(step) / kSteps);
    points.push_back(Vec2(axle.hub.z, axle.hub.y) +
                     Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return points;
}

void Seat(MeshBuilder& mesh, Vec3 cushion) {
  mesh.Box(cushion + Vec3(0, -0.08f, 0.08f), {0.5f, 0.18f, 0.52f}, 0.05f);
  // The back and head rest share a frame behind the cushion, so one angle leans both.
  mesh.At(cushion + kForward * -0.2f, Euler(-12, 0, 0), [&] {
    mesh.TaperedBox(kUp * 0.28f, {0.5f, 0.6f, 0.14f}, {0.42f, 0.11f}, {}, 0.045f);
    mesh.Box(kUp * 0.68f, {0.24f, 0.17f, 0.09f}, 0.035f);
  });
}

/// From afar a wheel is a tyre's outline round a disc of the rim's colour.
void FarWheel(MeshBuilder& mesh, const WheelStyle& style) {
  // The rim has the same share of the radius as in the near wheel, so it keeps its size when the
  // looks change.
  const float r = style.radius, half = style.width / 2, rim = r * 0.56f;
  mesh.Paint(kTyre).Lathe(kZero, kRight,
                          {{rim, -half}, {r, -half * 0.75f}, {r, half * 0.75f}, {rim, half}}, 12);
  mesh.Paint(style.rim).Cylinder(kRight * -half * 0.95f, kRight * half * 0.95f, rim, 12);
}

}  // namespace

void Wheel(MeshBuilder& mesh, const WheelStyle& style) {
  if (mesh.detail < 1) return FarWheel(mesh, style);
  constexpr int kSides = 12;
  // The casing stays inside the full radius because the lugs make up the rest: centred at 0.93 r
  // and 0.14 r high, they end at exactly r, where the wheel meets the ground.
  const float r = style.radius, half = style.width / 2, rim = r * 0.56f, casing = r * 0.965f;
  mesh.Paint(kTyre).Lathe(kZero, kRight,
                          {{rim, -half * 0.8f},
                           {r * 0.78f, -half},
                           {casing, -half * 0.72f},
                           {casing, half * 0.72f},
                           {r * 0.78f, half},
                           {rim, half * 0.8f}},
                          kSides);
  mesh.Mirrored([&] {
    // One lug for each side of the lathed tyre. Each spans 0.125 to 0.975 of the half width, so
    // the mirrored rows leave a groove along the middle.
    mesh.Around(kRight, kSides, [&] {
      mesh.Paint(kTyre.Shaded(1.3f))
          .TaperedBox({half * 0.55f, r * 0.93f, 0}, {half * 0.85f, r * 0.14f, r * 0.3f},
                      {half * 0.7f, r * 0.25f});
    });
    mesh.Paint(style.rim).Lathe(kZero, kRight,
                                {{rim * 1.04f, half * 0.7f},
                                 {rim, half * 0.98f},
                                 {rim * 0.84f, half * 0.84f},
                                 {rim * 0.36f, half * 0.92f}},
                                kSides);
    mesh.Paint(kTrim).Cone(kRight * half * 0.9f, kRight * half * 1.15f, rim * 0.27f, rim * 0.2f, 6);
    mesh.Around(kRight, 5, [&] {
      const auto at = [&](float out, float aside) {
        // The dark openings are flat shapes at 0.92 of the half width, level with the highest part
        // of the sloping disc, so that it doesn't cover them.
        return Vec3(half * 0.92f, rim * out, rim * aside);
      };
      mesh.Polygon({at(0.44f, -0.07f), at(0.76f, -0.19f), at(0.76f, 0.19f), at(0.44f, 0.07f)});
    });
  });
}

void SpareWheel(MeshBuilder& mesh, const WheelStyle& style, Vec3 center, Quat rotation) {
  // The scale is in the wheel's own axes: x, its width, shrinks to 0.8 and its diameter to 0.9.
  mesh.At(Compose(center, rotation, Vec3(0.8f, 0.9f, 0.9f)), [&] { Wheel(mesh, style); });
}

// The arch is appended from front to rear, so `upper` has to run from the rear over the top to the
// front. Otherwise the closed outline would cross itself.
std::vector<Vec2> OverWheel(std::vector<Vec2> upper, const Axle& axle, float sill) {
  const std::vector<Vec2> arch = Arch(axle, sill);
  upper.insert(upper.end(), arch.begin(), arch.end());
  return upper;
}

// Uses the colour that the caller has set. Arch points are (z, y), hence the swap when they become
// centres.
void Mudguards(MeshBuilder& mesh, const Axle& axle, float x, float width, float sill) {
  std::vector<MeshBuilder::Section> guard;
  for (Vec2 point : Arch(axle, sill)) {
    guard.push_back(
        {.center = {x, point.y, point.x}, .radius = {width / 2, 0.035f}, .squareness = 0.8f});
  }
  mesh.Loft(guard).Mirror();
}

void AxleBeam(MeshBuilder& mesh, const Axle& axle) {
  mesh.Paint(kUnderside).Cylinder(LeftOf(axle.hub), axle.hub, 0.05f, 6);
}

void GlasshouseFrame(MeshBuilder& mesh, const Glasshouse& top, Color pillars, Color roof) {
  mesh.Paint(pillars);
  for (size_t i = 0; i < top.pillars.size(); ++i) {
    // A lone pillar doesn't count as the last one, so the posts of a bare windscreen stay slim.
    const bool last = i > 0 && i + 1 == top.pillars.size();
    // The foot is sunk 0.04 below the belt so that no gap shows where it meets the body.
    mesh.Beam(top.Foot(i) - kUp * 0.04f, top.Head(i), {0.07f, last ? 0.15f : 0.075f}).Mirror();
  }
  mesh.Beam(top.Foot(0), LeftOf(top.Foot(0)), {0.07f, 0.08f});
  mesh.Paint(kTrim);
  for (float x : {-0.5f, 0.1f}) {
    const Vec3 pivot(x, top.belt + 0.05f, top.Foot(0).z + 0.02f);
    // The wiper follows a fifth of the screen's slope. Zeroing x drops the pillar's sideways lean,
    // which keeps both wipers parallel.
    mesh.Beam(pivot, pivot + (top.Head(0) - top.Foot(0)) * Vec3(0, 0.2f, 0.2f) + kRight * 0.36f,
              Vec2(0.016f));
  }
  // With one pillar there is just a windscreen: a rail joins its heads, reaching 0.035 past each
  // to cover half a post, and no roof follows.
  if (top.pillars.size() == 1) {
    mesh.Paint(pillars).Beam(top.Head(0) + kRight * 0.035f, LeftOf(top.Head(0)) - kRight * 0.035f,
                             Vec2(0.075f));
    return;
  }
  // A pillar's y is the z of its head. The roof overhangs the first by 0.1 and the last by 0.11.
  const float front = top.pillars.front().y + 0.1f, back = top.pillars.back().y - 0.11f;
  const Vec2 size(top.roofHalf * 2 + 0.12f, front - back);
  mesh.Paint(roof).TaperedBox({0, top.roof + 0.03f, (front + back) / 2}, {size.x, 0.13f, size.y},
                              size - Vec2(0.14f, 0.2f), {}, 0.035f);
}

void Panes(MeshBuilder& mesh, const Glasshouse& top) {
  // Needs at least one pillar, as the unsigned subtraction would wrap around for none.
  const size_t last = top.pillars.size() - 1;
  const auto across = [&](size_t pillar) {
    return mesh.Polygon(
        {top.Foot(pillar), LeftOf(top.Foot(pillar)), LeftOf(top.Head(pillar)), top.Head(pillar)});
  };
  // Polygons have one face, and the backs make the glass visible from inside the cab as well.
  across(0).AddBacks();
  if (last == 0) return;
  across(last).AddBacks();
  mesh.Mirrored([&] {
        // One pane covers the whole side; pillars in between are simply drawn over it by
        // GlasshouseFrame.
        mesh.Polygon({top.Foot(0), top.Head(0), top.Head(last), top.Foot(last)});
      })
      .AddBacks();
}

void Cockpit(MeshBuilder& mesh, Vec3 seat, float halfWidth, Color upholstery) {
  mesh.Paint(upholstery).Mirrored([&] { Seat(mesh, seat); });
  const Vec3 wheel = seat + Seating::kSteeringWheel;
  // The dashboard is placed from the steering wheel, and that from the seat, so moving the seat
  // moves the whole cockpit.
  const Vec3 dash(0, wheel.y - 0.16f, wheel.z + 0.34f);
  mesh.Paint(kTrim).Box(dash, {halfWidth * 2, 0.24f, 0.3f}, 0.05f);
  mesh.Cylinder(wheel, wheel + Euler(Seating::kSteeringTilt, 0, 0) * kForward * 0.3f, 0.028f, 6);
  const Vec3 lever(0, seat.y + 0.14f, seat.z + 0.36f);
  mesh.Cylinder({0, seat.y + Seating::kFloor, lever.z + 0.12f}, lever, 0.012f, 4);
  mesh.Ellipsoid(lever, Vec3(0.03f), 6, 3);
  for (float x : {seat.x - 0.09f, seat.x + 0.09f, 0.f}) {
    // The dash is 0.3 deep, so -0.15 is its rear face, from which the dials stand out by 0.01
    // towards the driver.
    const Vec3 dial(x, dash.y + 0.02f, dash.z - 0.15f);
    mesh.Paint(kCream).Cylinder(dial, dial - kForward * 0.01f, 0.045f);
  }
}

// Drawn about the origin with z as its axle, so the object that holds it can steer by turning
// about its own z.
void SteeringWheel(MeshBuilder& mesh) {
  mesh.Paint(kUnderside).Torus(kZero, kForward, Seating::kSteeringRadius, 0.034f);
  mesh.Cylinder(kForward * -0.01f, kForward * 0.04f, 0.045f);
  for (Vec3 spoke : {kRight, -kRight, -kUp}) {
    mesh.Paint(kGalvanised).Beam(kForward * 0.02f, spoke * Seating::kSteeringRadius, Vec2(0.02f));
  }
}

void Doors(MeshBuilder& mesh, float x, Vec2 lowerRear, Vec2 upperFront) {
  const auto at = [&](float z, float y) { return Vec3(x, y, z); };
  // The seam runs down the rear edge, along the bottom and up the front edge. The top stays open,
  // and seam[0], the upper rear corner, also places the handle.
  const Vec3 seam[] = {at(lowerRear.x, upperFront.y), at(lowerRear.x, lowerRear.y),
                       at(upperFront.x, lowerRear.y), at(upperFront.x, upperFront.y)};
  mesh.Mirrored([&] {
    for (int i = 0; i < 3; ++i) mesh.Paint(kUnderside).Beam(seam[i], seam[i + 1], Vec2(0.012f));
    mesh.Paint(kChrome).Box(seam[0] + Vec3(0.01f, -0.08f, 0.15f), {0.04f, 0.035f, 0.15f}, 0.01f);
  });
}

void Mirrors(MeshBuilder& mesh, Vec3 root, float height) {
  mesh.Mirrored([&] {
    // Adding half the height keeps the lower edge 0.05 above the root for a mirror of any height.
    const Vec3 head = root + Vec3(0.19f, height / 2 + 0.05f, 0);
    mesh.Paint(kTrim).Tube({root, root + kRight * 0.16f, head}, 0.016f, 0.016f, 4);
    mesh.Box(head, {0.15f, height, 0.06f}, 0.02f);
    mesh.Paint(Color::Hex(0xaed0e2)).Box(head - kForward * 0.03f, {0.11f, height - 0.04f, 0.006f});
  });
}

void Grille(MeshBuilder& mesh, Vec3 center, Vec2 size, int bars, Color color) {
  mesh.Paint(color).Box(center, {size.x + 0.07f, size.y + 0.07f, 0.05f}, 0.02f);
  mesh.Paint(kUnderside).Box(center + kForward * 0.005f, {size.x, size.y, 0.05f});
  for (int bar = 1; bar <= bars; ++bar) {
    // Dividing by bars + 1 keeps bars off the frame: three of them lie at -0.25, 0 and 0.25 of the
    // height.
    const float y = size.y * (static_cast<float>(bar) / (bars + 1) - 0.5f);
    mesh.Paint(color).Box(center + Vec3(0, y, 0.02f), {size.x, 0.024f, 0.04f});
  }
}

void Bumper(MeshBuilder& mesh, Vec3 center, float width, Color color) {
  // The sign of z tells a front bumper from a rear one, and the ends sweep back towards the
  // vehicle in either case.
  const float half = width / 2, sweep = center.z > 0 ? -0.13f : 0.13f;
  std::vector<MeshBuilder::Section> bar;
  for (Vec2 at :
       {Vec2(-half, sweep), Vec2(0.16f - half, 0), Vec2(half - 0.16f, 0), Vec2(half, sweep)}) {
    bar.push_back(
        {.center = center + Vec3(at.x, 0, at.y), .radius = {0.085f, 0.075f}, .squareness = 0.6f});
  }
  mesh.Paint(color).Loft(bar, 8, kUp);
  // The plate moves outwards, against the sweep. At the rear it also sits 0.42 to the left, clear
  // of the tow bar in the middle.
  const Vec3 plate = center - kForward * (sweep * 0.55f) + kRight * (center.z > 0 ? 0 : -0.42f);
  mesh.Paint(kCream).Box(plate, {0.36f, 0.11f, 0.02f});
  for (float x : {-0.11f, -0.05f, 0.05f, 0.11f})
    mesh.Paint(kTrim).Box(plate + kRight * x, {0.035f, 0.06f, 0.024f});
}

void BullBar(MeshBuilder& mesh, Vec3 foot, float height) {
  // The tube climbs the right side, crosses at the top and comes down the left in reverse order,
  // so it is one unbroken hoop.
  const Vec3 knee = foot + Vec3(0, height * 0.8f, 0.06f), top = foot + Vec3(-0.1f, height, 0.04f);
  mesh.Paint(kTrim).Tube({foot, knee, top, LeftOf(top), LeftOf(knee), LeftOf(foot)}, 0.033f,
                         0.033f);
  const Vec3 middle = Lerp(foot, knee, 0.5f);
  mesh.Cylinder(middle, LeftOf(middle), 0.024f, 6);
}

void SpotLamp(MeshBuilder& mesh, Vec3 center, float radius) {
  mesh.Paint(kTrim).Lathe(center, kForward,
                          {{radius * 0.4f, -radius}, {radius, -radius * 0.3f}, {radius, 0.02f}}, 8);
  mesh.Paint(Color::Hex(0xffe9a0))
      .Cone(center + kForward * 0.02f, center + kForward * 0.04f, radius * 0.85f, radius * 0.4f);
}

void JerryCan(MeshBuilder& mesh, Vec3 foot, Color color) {
  mesh.At(foot, kIdentity, [&] {
    // The profile is in (z, y), with its origin in the middle of the can's underside, so `foot` is
    // where it stands.
    mesh.Paint(color).Extrude(
        {{-0.16f, 0}, {0.16f, 0}, {0.16f, 0.33f}, {0.07f, 0.4f}, {-0.16f, 0.4f}}, 0.15f, 0.02f);
    mesh.Tube({{0, 0.39f, -0.13f}, {0, 0.45f, -0.11f}, {0, 0.45f, 0.02f}, {0, 0.39f, 0.04f}},
              0.014f, 0.014f, 4);
    mesh.Paint(color.Shaded(0.75f)).Box(kUp * 0.18f, {0.156f, 0.18f, 0.18f});
    mesh.Paint(kTrim).Cylinder({0, 0.35f, 0.1f}, {0, 0.41f, 0.15f}, 0.028f, 6);
  });
}

void Boards(MeshBuilder& mesh, Vec3 center, Vec3 size, Vec3 across, int count) {
  // `across` must be a unit vector along a positive axis, and `count` at least 1. Each board fills
  // its pitch less a gap of 0.018: a height of 0.72 in 4 boards gives a pitch of 0.18 and boards
  // of 0.162.
  const float span = Dot(size, across), pitch = span / count;
  for (int board = 0; board < count; ++board) {
    // The remainder runs 0, 2, 1, so neighbouring boards differ in shade: 0.88, 1.02, 0.95.
    mesh.Paint(kTimber.Shaded(0.88f + 0.07f * (board * 2 % 3)))
        .Box(center + across * (pitch * (board + 0.5f) - span / 2),
             size + across * (pitch - span - 0.018f));
  }
}

void Tilt(MeshBuilder& mesh, Vec3 rear, float frontZ, float height, Color color) {
  // Bays are at least 0.6 long, unless the roof is shorter than that; 3.2 gives 5. The minimum of
  // one also prevents a division by zero below.
  const int bays = std::max(1, static_cast<int>((frontZ - rear.z) / 0.6f));
  const auto hoop = [&](float z, float sag) {
    const float x = rear.x - sag * 0.5f, top = rear.y + height - sag;
    std::vector<Vec3> loop{
        {rear.x, rear.y, z}, {x, top - 0.3f, z}, {x * 0.78f, top - 0.08f, z}, {x * 0.3f, top, z}};
    // Mirroring the points in reverse carries the loop on from the crown down the left side. Every
    // loop thus has eight points in the same order, so that matching ones can be joined.
    for (int i = 3; i >= 0; --i) loop.push_back(LeftOf(loop[i]));
    return loop;
  };
  std::vector<std::vector<Vec3>> loops;
  for (int i = 0; i <= bays * 2; ++i) {
    const float z = Lerp(rear.z, frontZ, i / (bays * 2.f));
    // Even loops lie on a hoop and are taut; odd ones, midway between, hang 0.045 lower and
    // slightly inwards, which makes the canvas sag.
    loops.push_back(hoop(z, i % 2 * 0.045f));
    if (i % 2 == 0) mesh.Paint(color.Shaded(0.6f)).Tube(loops.back(), 0.018f, 0.018f, 4);
  }
  mesh.Paint(color).Hull(loops).Mottle(0.035f);
  const Vec3 roll(rear.x * 0.7f, rear.y + height - 0.24f, rear.z - 0.04f);
  mesh.Cylinder(roll, LeftOf(roll), 0.07f, 6);
  // A thin, very dark sheet below the rolled-up flap looks like the shaded inside of the roof.
  mesh.Paint(color.Shaded(0.22f))
      .Box({0, (rear.y + roll.y) / 2, rear.z}, {roll.x * 2 - 0.06f, roll.y - rear.y, 0.01f});
}

}  // namespace tarvik::VehicleParts
