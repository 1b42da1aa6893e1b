/*
 * Lays out four cars, each as a function that returns a CarDesign and a body function that draws
 * its mesh. A Frame and a Glasshouse hold the measures that both share, so wheels, flanks and
 * pillars agree. The origin is on the ground midway between the axles, with z towards the nose,
 * and side outlines are written as (z, y) points. Colliders, cargo space, lamps and exhaust are
 * plain numbers that repeat positions in the drawn body, so they must be changed along with it.
 * DesignOf picks the function by the car's kind.
 */
#include <algorithm>

#include "content/art/vehicles/vehicle_designs.h"

namespace tarvik {
namespace {

using namespace VehicleParts;

/// What a body is laid out by.
struct Frame {
  // Each hub is that of the right wheel; the left one mirrors it in x.
  Axle front, rear;
  float half;  ///< of the body's width
  float sill;  ///< the height of its lower edge
  Color paint;

  // Puts the hubs at the height of the wheel's radius, so that the tyres touch y 0. A wheelbase of
  // 2.36 and a track of 1.54 give hubs at x 0.77 and z 1.18 and -1.18.
  Frame(float wheelbase, float track, WheelStyle wheel, float half, float sill, uint32_t paint)
      : front{{track / 2, wheel.radius, wheelbase / 2}, wheel},
        rear{{track / 2, wheel.radius, -wheelbase / 2}, wheel},
        half(half),
        sill(sill),
        paint(Color::Hex(paint)) {}
};

/// The ladder frame, the floor, and the dark between the wheels.
void Underbody(MeshBuilder& mesh, const Frame& frame, float tail, float nose) {
  // Half the width that is free between the tyres, with 0.12 m to spare on each side. Whatever
  // passes the wheels has to stay within it.
  const float inner = frame.front.hub.x - frame.front.wheel.width / 2 - 0.12f;
  mesh.Paint(kUnderside)
      .Box({0, frame.sill - 0.02f, (tail + nose) / 2}, {inner * 2, 0.14f, nose - tail});
  // Between the two wheel arches there are no tyres to avoid, so the floor can spread almost to
  // the full width of the body.
  const float from = frame.rear.hub.z + frame.rear.ArchRadius(),
              to = frame.front.hub.z - frame.front.ArchRadius();
  mesh.Box({0, frame.sill + 0.03f, (from + to) / 2}, {frame.half * 2 - 0.1f, 0.05f, to - from});
  for (const Axle& axle : {frame.front, frame.rear}) {
    const float top = axle.hub.y + axle.ArchRadius() + 0.01f;
    // Fills the space between a pair of wheels from the sill to just above the arch, so that one
    // cannot see through the car. At 1.8 arch radii it is shorter than the opening, and its ends
    // stay hidden.
    mesh.Box({0, (frame.sill + top) / 2, axle.hub.z},
             {inner * 2, top - frame.sill, axle.ArchRadius() * 1.8f});
    mesh.Ellipsoid({0, axle.hub.y, axle.hub.z}, Vec3(0.14f), 6, 4);
  }
}

/// The side walls of cabin and load space, from a side view that passes over the rear wheel.
void Flanks(MeshBuilder& mesh, const Frame& frame, const std::vector<Vec2>& upper) {
  mesh.Paint(frame.paint)
      .Extrude(OverWheel(upper, frame.rear, frame.sill), 0.13f, 0.04f, frame.half - 0.065f)
      .Mirror();
}

void Flares(MeshBuilder& mesh, const Frame& frame) {
  for (const Axle& axle : {frame.front, frame.rear})
    Mudguards(mesh.Paint(kTrim), axle, frame.half, 0.2f, frame.sill);
}

void SideSteps(MeshBuilder& mesh, const Frame& frame, Color color) {
  // Ends 0.2 m behind the front arch. The start takes the same z with its sign turned, which works
  // because the axles lie at equal distances from the origin and have equal wheels.
  const Vec3 end(frame.half + 0.06f, frame.sill - 0.04f,
                 frame.front.hub.z - frame.front.ArchRadius() - 0.2f);
  const Vec3 bend(-0.14f, 0, 0.12f), start(end.x, end.y, -end.z);
  mesh.Paint(color)
      .Tube({start + bend * Vec3(1, 1, -1), start, end, end + bend}, 0.04f, 0.04f)
      .Mirror();
}

/// A panel across the body between its flanks, from a (z, y) corner to the opposite one.
void Bulkhead(MeshBuilder& mesh, const Frame& frame, Vec2 from, Vec2 to) {
  // Takes the corners in any order. From (-1.77, 0.6) to (-1.68, 1.13) gives a tailgate 0.09 thick
  // and 0.53 high. It ends 0.06 inside each side of the body, within the thickness of the flanks,
  // so its edges do not show. It is drawn in the current colour.
  const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from);
  mesh.Box({0, middle.y, middle.x}, {frame.half * 2 - 0.12f, size.y, size.x}, 0.02f);
}

// `foot` is the right foot of the hoop. The hoop is one tube through that side's points and then
// their mirror images in reverse order; the braces are drawn on the right and mirrored. They start
// at the shoulder and come down to the height of the foot at `braceZ`.
void RollCage(MeshBuilder& mesh, Vec3 foot, float top, float braceZ, Color color) {
  const Vec3 shoulder(foot.x - 0.04f, top - 0.14f, foot.z), crown(foot.x - 0.18f, top, foot.z);
  mesh.Paint(color).Tube({foot, shoulder, crown, LeftOf(crown), LeftOf(shoulder), LeftOf(foot)},
                         0.04f, 0.04f);
  mesh.Tube({shoulder,
             {shoulder.x, top - 0.22f, Lerp(foot.z, braceZ, 0.4f)},
             {foot.x, foot.y, braceZ}},
            0.036f, 0.036f)
      .Mirror();
}

void OffroaderBody(MeshBuilder& mesh, const Frame& frame, const Glasshouse& top) {
  Underbody(mesh, frame, -1.8f, 1.8f);
  // The dip to 0.84 between z -0.4 and 0.2 is the open entrance; this car has no doors.
  Flanks(mesh, frame,
         {{-1.76f, 0.6f},
          {-1.78f, 1.14f},
          {-0.58f, 1.14f},
          {-0.4f, 0.84f},
          {0.2f, 0.84f},
          {0.4f, 1.2f},
          {0.62f, 1.2f},
          {0.62f, 0.52f}});
  Bulkhead(mesh, frame, {-1.77f, 0.6f}, {-1.68f, 1.13f});
  Bulkhead(mesh, frame, {0.5f, 0.54f}, {0.64f, 1.21f});
  // A flat panel: the load floor, with its top at 0.97. The cargo space and the jerry can start at
  // that height.
  Bulkhead(mesh.Paint(frame.paint.Shaded(0.6f)), frame, {-1.7f, 0.9f}, {-0.66f, 0.97f});
  const auto bonnet = [](float z, float half, float height) {
    return MeshBuilder::Section{
        .center = {0, 0.89f, z}, .radius = {half, height}, .squareness = 0.85f};
  };
  // Sections narrow and sink towards the nose. Their tops are at 1.225, 1.18 and 1.14, and the
  // cream stripe below follows the first two, so a change here moves the surface under it.
  mesh.Paint(frame.paint)
      .Loft({bonnet(0.6f, 0.66f, 0.335f), bonnet(1.6f, 0.56f, 0.29f), bonnet(1.72f, 0.53f, 0.25f)},
            12);
  // The front wing: a bent sheet, outlined along its upper side and back along its lower one. It
  // is 0.42 wide round x 0.71 and so reaches 0.92, past the body's 0.8, to cover the tyre.
  mesh.Extrude({{0.52f, 0.54f},
                {0.8f, 1.0f},
                {1.62f, 1.0f},
                {1.76f, 0.84f},
                {1.71f, 0.82f},
                {1.59f, 0.94f},
                {0.84f, 0.94f},
                {0.6f, 0.54f}},
               0.42f, 0.015f, 0.71f)
      .Mirror();
  Mudguards(mesh, frame.rear, frame.half + 0.04f, 0.22f, frame.sill);
  mesh.Paint(kCream).Beam({0, 1.224f, 0.66f}, {0, 1.18f, 1.6f}, {0.2f, 0.008f});
  Grille(mesh, {0, 0.89f, 1.72f}, {0.42f, 0.34f}, 4, frame.paint.Shaded(0.8f));
  Bumper(mesh, {0, 0.56f, 1.86f}, 1.6f, kTrim);
  Bumper(mesh, {0, 0.55f, -1.82f}, 1.5f, kTrim);
  SideSteps(mesh, frame, kTrim);
  GlasshouseFrame(mesh, top, frame.paint, frame.paint);
  Mirrors(mesh, top.Foot(0));
  RollCage(mesh, {0.73f, 1.1f, -0.68f}, 1.9f, -1.66f, kTrim);
  // Ties the top of the hoop to the head of the windscreen. Its start repeats the hoop's crown,
  // about x 0.55 at 1.9 high, so it must move with the call above.
  mesh.Cylinder({0.56f, 1.9f, -0.68f}, top.Head(0) - kRight * 0.12f, 0.03f, 6).Mirror();
  SpareWheel(mesh, frame.rear.wheel, {0.1f, 1.08f, -1.9f}, Euler(0, 90, 0));
  JerryCan(mesh, {-0.5f, 0.97f, -1.42f}, Color::Hex(0xc8402e));
  mesh.Paint(kCanvas).Cylinder({-0.3f, 1.09f, -0.92f}, {0.55f, 1.09f, -0.92f}, 0.13f);
}

CarDesign Offroader() {
  const Frame frame(2.36f, 1.54f, {0.4f, 0.28f, kCream}, 0.8f, 0.52f, 0x6f8a4a);
  // The pairs at the end give the z of each pillar at its foot and at its head, from front to
  // back. Here the windscreen leans back from 0.54 to 0.38.
  const Glasshouse top{1.23f, 1.8f, 0.72f, 0.68f, {{0.54f, 0.38f}}};
  return {.vehicle = {.name = "Off-roader",
                      .body = [=](MeshBuilder& mesh) { OffroaderBody(mesh, frame, top); },
                      .axles = {frame.front, frame.rear},
                      .tailLamp = {0.66f, 0.9f, -1.78f},
                      .colliders = {{{-0.85f, 0.5f, -1.88f}, {0.85f, 1.2f, 1.92f}},
                                    {{-0.72f, 1.2f, -1.1f}, {0.72f, 1.9f, 0.5f}}},
                      .cargo = {{-0.65f, 0.97f, -1.68f}, {0.65f, 1.5f, -0.7f}}},
          .glasshouse = top,
          .headLamp = {0.385f, 0.97f, 1.72f},
          .headLampSize = {0.21f, 0.21f},
          .seat = {-0.35f, 0.79f, -0.26f},
          .upholstery = Color::Hex(0x8a5a36),
          .exhaust = {0.5f, 0.42f, -1.88f},
          .tail = -1.82f};
}

void PickupBody(MeshBuilder& mesh, const Frame& frame, const Glasshouse& top) {
  Underbody(mesh, frame, -2.5f, 2.3f);
  Flanks(mesh, frame, {{-2.46f, 0.66f}, {-2.5f, 1.22f}, {0.93f, 1.22f}, {0.93f, 0.52f}});
  Bulkhead(mesh, frame, {-2.49f, 0.68f}, {-2.4f, 1.2f});
  // The back wall of the cabin. The cargo space ends just behind it, at -0.65.
  Bulkhead(mesh, frame, {-0.62f, 0.56f}, {-0.5f, 1.24f});
  // The front end, cut out over the front wheel. It starts at 0.86 while the flanks run to 0.93,
  // and the overlap hides the joint.
  mesh.Extrude(OverWheel({{0.86f, 0.52f},
                          {0.86f, 1.25f},
                          {1.7f, 1.22f},
                          {2.24f, 1.15f},
                          {2.33f, 1.04f},
                          {2.33f, 0.56f}},
                         frame.front, frame.sill),
               frame.half * 2, 0.07f);
  // A bulge on the bonnet, tipped by 3 degrees round its own middle to follow the slope towards
  // the nose.
  mesh.TaperedBox({0, 1.225f, 1.48f}, {0.9f, 0.08f, 1.1f}, {0.72f, 0.85f}, {0, -0.08f})
      .Turn(Euler(3, 0, 0), {0, 1.22f, 1.48f});
  // The planks end at 0.995, just under the cargo space that starts at 1.
  Boards(mesh, {0, 0.97f, -1.5f}, {1.62f, 0.05f, 1.84f}, kRight, 7);
  // Centred on the face of the flank, so 0.006 of it stands out, more than the 0.003 by which the
  // doors are set off. Without these offsets the surfaces would coincide and flicker.
  mesh.Paint(kCream).Box({frame.half, 1.075f, -0.11f}, {0.012f, 0.085f, 4.62f}).Mirror();
  mesh.Box({0, 1.03f, -2.49f}, {1.1f, 0.14f, 0.014f});
  Flares(mesh, frame);
  Doors(mesh, frame.half + 0.003f, {-0.42f, 0.6f}, {0.76f, 1.17f});
  Grille(mesh, {0, 0.89f, 2.33f}, {0.84f, 0.26f}, 3, kChrome);
  Bumper(mesh, {0, 0.6f, 2.39f}, 1.9f, kChrome);
  Bumper(mesh, {0, 0.6f, -2.54f}, 1.84f, kChrome);
  SideSteps(mesh, frame, kChrome);
  GlasshouseFrame(mesh, top, frame.paint, kCream);
  Mirrors(mesh, top.Foot(0) + Vec3(0.02f, 0, -0.12f));
  RollCage(mesh, {0.82f, 1.2f, -0.76f}, 1.94f, -1.55f, kChrome);
  mesh.Mirrored([&] {
    // Mounted just above and in front of the roll cage, whose top is at 1.94.
    for (float x : {0.18f, 0.5f}) SpotLamp(mesh, {x, 2.05f, -0.72f}, 0.085f);
  });
}

CarDesign Pickup() {
  const Frame frame(3, 1.68f, {0.42f, 0.3f, kChrome}, 0.93f, 0.52f, 0xb8402f);
  const Glasshouse top{1.23f, 1.83f, 0.86f, 0.74f, {{0.92f, 0.5f}, {-0.52f, -0.44f}}};
  return {.vehicle = {.name = "Pickup",
                      .body = [=](MeshBuilder& mesh) { PickupBody(mesh, frame, top); },
                      .axles = {frame.front, frame.rear},
                      .tailLamp = {0.78f, 0.98f, -2.5f},
                      .colliders = {{{-0.95f, 0.5f, -2.6f}, {0.95f, 1.23f, 2.45f}},
                                    {{-0.8f, 1.23f, -0.75f}, {0.8f, 1.93f, 0.7f}}},
                      .cargo = {{-0.8f, 1, -2.4f}, {0.8f, 1.6f, -0.65f}}},
          .glasshouse = top,
          .headLamp = {0.68f, 0.93f, 2.33f},
          .headLampSize = {0.3f, 0.17f},
          .seat = {-0.4f, 0.78f, 0},
          .upholstery = Color::Hex(0xc2a57a),
          .exhaust = {0.6f, 0.45f, -2.6f},
          .tail = -2.54f};
}

// `frontCorner` is the right front corner at the height of the roof; the rail runs 0.17 above it,
// back to `backZ`. The load is placed relative to this corner, so it moves with the rack.
void RoofRack(MeshBuilder& mesh, Vec3 frontCorner, float backZ) {
  const float x = frontCorner.x, y = frontCorner.y, z = frontCorner.z;
  const float rail = y + 0.17f;
  mesh.Paint(kTrim).Mirrored([&] {
    // Half of the rail, from the middle of the front round to the middle of the back. Mirroring
    // closes the loop.
    mesh.Tube({{0, rail, z},
               {x - 0.1f, rail, z},
               {x, rail, z - 0.1f},
               {x, rail, backZ + 0.1f},
               {x - 0.1f, rail, backZ},
               {0, rail, backZ}},
              0.022f, 0.022f, 5);
    for (int bar = 0; bar <= 4; ++bar) {
      // Five bars spread evenly between the ends, 0.12 in from each. From 0.25 to -2.05 they lie
      // at 0.13 down to -1.93. Dividing by 4.f keeps the fraction, which whole numbers would drop.
      const float at = Lerp(z - 0.12f, backZ + 0.12f, bar / 4.f);
      mesh.Tube({{x, rail, at}, {x, y, at}, {x - 0.06f, y - 0.02f, at}, {0, y, at}}, 0.018f, 0.018f,
                4);
    }
  });
  mesh.Mirrored([&] {
    for (float lamp : {0.16f, 0.46f}) SpotLamp(mesh, {lamp, y + 0.1f, z + 0.06f}, 0.075f);
  });
  mesh.Paint(Color::Hex(0xe08a2c)).Box({-0.26f, y + 0.17f, z - 0.62f}, {0.62f, 0.3f, 0.8f}, 0.05f);
  // The straps are slightly larger than the box in x and y, so that they show round it, and lie
  // 0.2 to either side of its middle.
  for (float strap : {0.42f, 0.82f})
    mesh.Paint(kTrim).Box({-0.26f, y + 0.17f, z - strap}, {0.635f, 0.315f, 0.11f}, 0.05f);
  mesh.Paint(kCanvas).Cylinder({0.36f, y + 0.17f, z - 0.25f}, {0.36f, y + 0.17f, z - 1.45f}, 0.16f);
  for (float can : {-0.45f, -0.27f}) JerryCan(mesh, {can, y, backZ + 0.4f}, Color::Hex(0x667a44));
}

void SuvBody(MeshBuilder& mesh, const Frame& frame, const Glasshouse& top) {
  Underbody(mesh, frame, -2.3f, 2.2f);
  Flanks(mesh, frame,
         {{-2.2f, 0.66f}, {-2.3f, 0.82f}, {-2.28f, 1.32f}, {0.84f, 1.3f}, {0.84f, 0.55f}});
  Bulkhead(mesh, frame, {-2.29f, 0.68f}, {-2.16f, 1.32f});
  mesh.Extrude(OverWheel({{0.77f, 0.55f},
                          {0.77f, 1.32f},
                          {1.95f, 1.25f},
                          {2.18f, 1.14f},
                          {2.22f, 1.06f},
                          {2.22f, 0.66f}},
                         frame.front, frame.sill),
               frame.half * 2, 0.09f);
  // The load floor. Its top at 1.07 is where the cargo space begins.
  Bulkhead(mesh.Paint(kTrim), frame, {-2.2f, 1}, {-0.75f, 1.07f});
  mesh.Beam({0, 1.318f, 0.95f}, {0, 1.262f, 1.9f}, {0.95f, 0.02f});
  mesh.Paint(Color::Hex(0x4d4a48)).Box({0, 1.2f, -1.02f}, {1.5f, 0.55f, 0.15f}, 0.05f);
  Flares(mesh, frame);
  Doors(mesh, frame.half + 0.003f, {-0.4f, 0.64f}, {0.66f, 1.26f});
  // The rear door starts at 1.07 instead of 0.66, because the rear wheel and its arch reach
  // forward beneath it.
  Doors(mesh, frame.half + 0.003f, {-1.2f, 1.07f}, {-0.4f, 1.26f});
  Grille(mesh, {0, 0.94f, 2.22f}, {0.78f, 0.22f}, 2, kGalvanised);
  Bumper(mesh, {0, 0.66f, 2.28f}, 1.96f, kTrim);
  Bumper(mesh, {0, 0.64f, -2.33f}, 1.9f, kTrim);
  BullBar(mesh, {0.44f, 0.68f, 2.36f}, 0.5f);
  SideSteps(mesh, frame, kGalvanised);
  GlasshouseFrame(mesh, top, kTrim, kCream);
  Mirrors(mesh, top.Foot(0) + Vec3(0.02f, 0, -0.15f));
  RoofRack(mesh, {0.68f, 2.02f, 0.25f}, -2.05f);
  // The intake pipe follows the right windscreen pillar from foot to head, held off by `out`. It
  // takes its points from the glasshouse, so it moves along when the pillar does. It is not
  // mirrored: there is one.
  const Vec3 out(0.09f, 0, 0.03f), intake = top.Head(0) + out;
  mesh.Paint(kTrim).Tube({{0.94f, 1.14f, 1.25f}, {0.98f, 1.16f, 0.98f}, top.Foot(0) + out, intake},
                         0.05f, 0.045f);
  mesh.Box(intake + Vec3(0, 0.04f, 0.04f), {0.12f, 0.12f, 0.2f}, 0.03f);
  SpareWheel(mesh, frame.rear.wheel, {0.14f, 1.2f, -2.42f}, Euler(0, 90, 0));
  for (float x : {-0.36f, -0.62f}) {
    mesh.Paint(kGalvanised)
        .Tube({{x, 0.85f, -2.34f}, {x, 1.35f, -2.34f}, {x, 1.98f, -2.22f}, {x, 2.18f, -2.05f}},
              0.018f, 0.018f, 4);
  }
  for (int rung = 0; rung < 4; ++rung) {
    // The first two rungs are on the upright part. Above the bend each moves forward by 0.05,
    // which gives z -2.34, -2.34, -2.29 and -2.24, close to the line of the rails.
    const Vec3 at(-0.36f, 1.05f + rung * 0.27f, -2.34f + std::max(rung - 1, 0) * 0.05f);
    mesh.Cylinder(at, at - kRight * 0.26f, 0.015f, 4);
  }
}

CarDesign Suv() {
  const Frame frame(2.86f, 1.74f, {0.45f, 0.33f, Color::Hex(0x70767c)}, 0.95f, 0.55f, 0x2f7088);
  const Glasshouse top{1.31f,
                       1.89f,
                       0.88f,
                       0.77f,
                       {{0.84f, 0.38f}, {-0.4f, -0.44f}, {-1.24f, -1.22f}, {-2.18f, -2.04f}}};
  return {.vehicle = {.name = "SUV",
                      .body = [=](MeshBuilder& mesh) { SuvBody(mesh, frame, top); },
                      .axles = {frame.front, frame.rear},
                      .tailLamp = {0.8f, 1.04f, -2.3f},
                      .colliders = {{{-0.98f, 0.53f, -2.42f}, {0.98f, 1.3f, 2.4f}},
                                    {{-0.84f, 1.3f, -2.2f}, {0.84f, 2.15f, 0.6f}}},
                      .cargo = {{-0.75f, 1.07f, -2.1f}, {0.75f, 1.8f, -1.12f}}},
          .glasshouse = top,
          .headLamp = {0.66f, 0.97f, 2.22f},
          .headLampSize = {0.32f, 0.14f},
          .seat = {-0.42f, 0.83f, -0.08f},
          .upholstery = Color::Hex(0x5d5854),
          .exhaust = {0.6f, 0.48f, -2.4f},
          .tail = -2.33f};
}

// Takes no Frame: its numbers are fixed to the truck. The planks end at 1.5, the floor of the
// truck's cargo space.
void TruckBed(MeshBuilder& mesh) {
  mesh.Paint(kTrim).Box({0, 1.4f, -1.47f}, {2.3f, 0.13f, 3.1f}, 0.02f);
  mesh.Box({0, 1.1f, -2.96f}, {2.1f, 0.48f, 0.06f});
  mesh.Box({0, 1.15f, -1.4f}, {0.9f, 0.4f, 2.9f});
  Boards(mesh, {0, 1.48f, -1.47f}, {2.2f, 0.04f, 3}, kRight, 9);
  for (float z : {-2.99f, 0.04f}) Boards(mesh, {0, 1.76f, z}, {2.22f, 0.56f, 0.05f}, kUp, 3);
  mesh.Mirrored([&] {
    Boards(mesh, {1.12f, 1.76f, -1.47f}, {0.05f, 0.56f, 3.06f}, kUp, 3);
    // Five posts 0.75 apart, from 0.03 back to -2.97. The colour is set again for each side, since
    // the boards are drawn in between.
    for (int post = 0; post < 5; ++post)
      mesh.Paint(kTrim).Box({1.15f, 1.73f, 0.03f - post * 0.75f}, {0.05f, 0.66f, 0.08f});
  });
  // The canvas covers the front half of the bed, from 0.05 back to -1.5. The cargo space takes the
  // open half behind it, and the upper collider ends at the same z.
  Tilt(mesh, {1.13f, 2.03f, -1.5f}, 0.05f, 0.92f, Color::Hex(0x77804f));
}

void TruckBody(MeshBuilder& mesh, const Frame& frame, const Glasshouse& top) {
  Underbody(mesh, frame, -3, 2.7f);
  // The sides of the cab. The lower front corner is cut away to make room for the front wheel.
  mesh.Paint(frame.paint)
      .Extrude({{0.2f, 0.98f},
                {0.18f, 1.82f},
                {1.66f, 1.8f},
                {1.66f, 1.36f},
                {1.3f, 1.3f},
                {1.05f, 0.98f}},
               0.14f, 0.04f, frame.half - 0.07f)
      .Mirror();
  Bulkhead(mesh, frame, {0.19f, 1}, {0.3f, 1.83f});
  mesh.Extrude({{1.58f, 1.34f},
                {1.58f, 1.83f},
                {2.45f, 1.68f},
                {2.7f, 1.52f},
                {2.72f, 1.0f},
                {2.45f, 1.0f},
                {2.2f, 1.34f}},
               frame.half * 2, 0.11f)
      .Warp([](Vec3 p) {
        // Narrows the bonnet towards the nose: full width at z 1.58, 84 percent at 2.72 and 92
        // percent halfway. The back edge keeps its width, so it still joins the cab.
        return Vec3(p.x * Lerp(1, 0.84f, InverseLerp(1.58f, 2.72f, p.z)), p.y, p.z);
      });
  Bulkhead(mesh.Paint(kUnderside), frame, {0.3f, 1}, {1.15f, 1.14f});
  for (const Axle& axle : {frame.front, frame.rear})
    Mudguards(mesh.Paint(kTrim), axle, axle.hub.x, 0.52f, frame.sill);
  Doors(mesh, frame.half + 0.003f, {0.42f, 1.36f}, {1.48f, 1.75f});
  Grille(mesh, {0, 1.28f, 2.71f}, {0.8f, 0.34f}, 4, kTrim);
  Bumper(mesh, {0, 0.9f, 2.8f}, 2.3f, kTrim);
  Bumper(mesh, {0, 0.72f, -3.02f}, 2, kTrim);
  BullBar(mesh, {0.42f, 0.92f, 2.88f}, 0.62f);
  GlasshouseFrame(mesh, top, frame.paint, kCream);
  Mirrors(mesh, top.Foot(0) + Vec3(0.04f, 0, -0.1f), 0.34f);
  mesh.Mirrored([&] {
    mesh.Paint(kGalvanised).Cylinder({0.8f, 0.9f, -0.85f}, {0.8f, 0.9f, 0.1f}, 0.26f, 10);
    // Bands round the tank, 0.01 larger in radius so that they show.
    for (float z : {-0.65f, -0.1f})
      mesh.Paint(kTrim).Cylinder({0.8f, 0.9f, z}, {0.8f, 0.9f, z + 0.05f}, 0.27f, 10);
    mesh.Box({frame.half, 0.68f, 0.62f}, {0.24f, 0.04f, 0.6f});
    // Brackets that hold the step at 0.68 and reach up to the lower edge of the cab.
    for (float z : {0.34f, 0.9f}) mesh.Box({frame.half - 0.06f, 0.84f, z}, {0.04f, 0.32f, 0.04f});
    for (float x : {0.22f, 0.6f}) SpotLamp(mesh, {x, 2.6f, 1.34f}, 0.085f);
  });
  // The exhaust stack, on the right side alone. Its last point is the design's `exhaust`; keep the
  // two equal.
  mesh.Paint(kChrome).Tube({{1.1f, 1.2f, 0.14f}, {1.1f, 2.75f, 0.14f}, {1.2f, 2.92f, 0.1f}}, 0.055f,
                           0.055f);
  mesh.Paint(kTrim).Cylinder({1.1f, 1.6f, 0.14f}, {1.1f, 2.3f, 0.14f}, 0.085f);
  TruckBed(mesh);
}

CarDesign Truck() {
  const Frame frame(3.6f, 1.9f, {0.58f, 0.42f, Color::Hex(0xd98a26)}, 1.06f, 0.8f, 0xd98a26);
  const Glasshouse top{1.81f, 2.42f, 0.99f, 0.9f, {{1.62f, 1.38f}, {0.28f, 0.33f}}};
  return {.vehicle = {.name = "Truck",
                      .body = [=](MeshBuilder& mesh) { TruckBody(mesh, frame, top); },
                      .axles = {frame.front, frame.rear},
                      .tailLamp = {0.9f, 1.1f, -2.99f},
                      .colliders = {{{-1.15f, 0.68f, -3.1f}, {1.15f, 1.8f, 2.9f}},
                                    {{-1.05f, 1.8f, -1.5f}, {1.05f, 2.7f, 1.55f}}},
                      .cargo = {{-1.08f, 1.5f, -2.95f}, {1.08f, 2.4f, -1.5f}}},
          .glasshouse = top,
          .headLamp = {0.63f, 1.33f, 2.71f},
          .headLampSize = {0.25f, 0.25f},
          .seat = {-0.5f, 1.36f, 0.74f},
          .upholstery = Color::Hex(0x4a4540),
          .exhaust = {1.2f, 2.92f, 0.1f},
          .tail = -3.02f};
}

}  // namespace

// Builds the design anew at each call, and only the one asked for. The kind's number is used
// directly as the index, so the table must list the functions in the order of CarKind, and a new
// kind needs its entry at the matching place.
CarDesign DesignOf(CarKind kind) {
  constexpr CarDesign (*kDesigns[])() = {Offroader, Pickup, Suv, Truck};
  return kDesigns[static_cast<int>(kind)]();
}

}  // namespace tarvik
