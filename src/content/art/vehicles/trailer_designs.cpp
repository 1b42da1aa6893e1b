/*
 * Draws three trailers and wraps each as a design whose coupling stands over the origin, with the
 * ground at 0 and the deck behind it, at negative z. One Deck per kind gives the measures. The
 * drawing functions first lay down the running gear and then build their sides on it, while
 * Trailer derives the axle, lamp, collider and cargo room from the same Deck, so that the look and
 * the boxes change together.
 */
#include "content/art/vehicles/vehicle_designs.h"

namespace tarvik {
namespace {

using namespace VehicleParts;

constexpr float kDrawbar = 1.3f;  // metres; long enough to turn without touching the car

/// A trailer's floor and what carries it.
struct Deck {
  float half;  ///< of its width
  float length;
  float height;
  WheelStyle wheel;

  float Front() const { return -kDrawbar; }
  float Back() const { return -kDrawbar - length; }
  float Middle() const { return -kDrawbar - length / 2; }
  /// A little behind the middle, so that some weight rests on the coupling.
  Axle Wheels() const {
    // The hub is as high as the wheel's radius, so the tyre just meets the ground. Sideways it
    // leaves 0.07 between deck and tyre: for the cart x is 0.55 + 0.1 + 0.07 = 0.72, and the
    // tyre's inner face is at 0.62.
    return {{half + wheel.width / 2 + 0.07f, wheel.radius, Middle() - length * 0.08f}, wheel};
  }
};

void RunningGear(MeshBuilder& mesh, const Deck& deck, Color guards) {
  // Both drawbar beams start from one point behind the coupling, and mirroring the outer end makes
  // them a V.
  const Vec3 coupling = kUp * kHitchHeight,
             corner(deck.half * 0.7f, deck.height - 0.08f, deck.Front() - 0.1f);
  mesh.Paint(kGalvanised).Beam(coupling - kForward * 0.25f, corner, {0.06f, 0.08f}).Mirror();
  mesh.TaperedBox(coupling + Vec3(0, 0.01f, -0.14f), {0.11f, 0.1f, 0.42f}, {0.08f, 0.36f}, {},
                  0.025f);
  mesh.Paint(Color::Hex(0xc8402e))
      .Beam(coupling + kUp * 0.06f, coupling + Vec3(0, 0.14f, -0.2f), Vec2(0.03f));
  const Vec3 jockey(0.17f, kHitchHeight - 0.06f, -0.55f);
  mesh.Paint(kGalvanised).Cylinder(jockey, jockey + kUp * 0.4f, 0.025f, 6);
  mesh.Paint(kTrim).Cylinder(jockey - kRight * 0.03f, jockey + kRight * 0.03f, 0.09f);
  mesh.Box({0, deck.height - 0.07f, deck.Middle()}, {deck.half * 2, 0.1f, deck.length}, 0.015f);
  const Axle axle = deck.Wheels();
  // A leaf spring: from 0.1 under the deck it dips to hub height and rises again, with `eye`
  // flipped in z for the rear end. The deck must be more than 0.1 above the hub for it to sag; for
  // the cart the dip is 0.6 - 0.1 - 0.32 = 0.18.
  const Vec3 seat(deck.half - 0.08f, axle.hub.y, axle.hub.z),
      eye(0, deck.height - 0.1f - seat.y, 0.45f);
  mesh.Tube({seat + eye, seat, seat + eye * Vec3(1, 1, -1)}, 0.03f, 0.03f, 4).Mirror();
  Mudguards(mesh.Paint(guards), axle, axle.hub.x - 0.02f, deck.wheel.width + 0.12f,
            axle.hub.y + 0.05f);
  Boards(mesh, {0, deck.height, deck.Middle()}, {deck.half * 2 - 0.06f, 0.04f, deck.length - 0.06f},
         kRight, 7);
}

/// A pressed steel tub with flared sides.
void Cart(MeshBuilder& mesh, const Deck& deck) {
  const Color paint = Color::Hex(0x6f8a4a);
  const float top = deck.height + 0.45f, front = deck.Front(), back = deck.Back();
  RunningGear(mesh, deck, paint);
  // Only the tub is grouped, so the warp leaves the running gear straight. It widens x by 0.3 per
  // metre above the deck: at the rim, 0.45 up, 0.55 becomes about 0.62.
  mesh.Group([&] {
        mesh.Paint(paint)
            .Box({deck.half, top - 0.24f, deck.Middle()}, {0.04f, 0.48f, deck.length})
            .Mirror();
        for (float z : {front, back}) mesh.Box({0, top - 0.24f, z}, {deck.half * 2, 0.48f, 0.04f});
        mesh.Paint(paint.Shaded(0.8f));
        for (float share : {0.f, 0.33f, 0.67f, 1.f}) {
          mesh.Box({deck.half + 0.01f, top - 0.24f, Lerp(front, back, share)},
                   {0.07f, 0.48f, 0.07f})
              .Mirror();
        }
        const Vec3 a(deck.half, top, front), b(deck.half, top, back);
        mesh.Paint(kCream).Cylinder(a, b, 0.04f, 6).Mirror();
        for (Vec3 corner : {a, b}) mesh.Cylinder(corner, LeftOf(corner), 0.04f, 6);
      })
      .Warp([&](Vec3 p) { return Vec3(p.x * (1 + (p.y - deck.height) * 0.3f), p.y, p.z); });
  JerryCan(mesh, {-0.12f, deck.height - 0.04f, front + 0.24f}, Color::Hex(0xc8402e));
}

/// Open, with timber rails, a head board and a barred ramp.
void Flatbed(MeshBuilder& mesh, const Deck& deck) {
  const float floor = deck.height, front = deck.Front(), back = deck.Back();
  RunningGear(mesh, deck, kGalvanised);
  mesh.Mirrored([&] {
    for (float y : {0.16f, 0.38f})
      Boards(mesh, {deck.half - 0.03f, floor + y, deck.Middle()}, {0.04f, 0.15f, deck.length}, kUp,
             1);
    for (int post = 0; post <= 4; ++post) {
      // The front post is taller because it carries the head board. It ends 0.77 above the floor
      // and the board at 0.75.
      const float height = post == 0 ? 0.85f : 0.55f;
      mesh.Paint(kGalvanised)
          .Box({deck.half, floor - 0.08f + height / 2, Lerp(front, back, post / 4.f)},
               {0.06f, height, 0.06f});
    }
  });
  Boards(mesh, {0, floor + 0.39f, front}, {deck.half * 2, 0.72f, 0.04f}, kUp, 4);
  // The ramp is drawn standing in a frame hinged at the floor's rear edge, so its parts all lean
  // together.
  mesh.At({0, floor, back}, Euler(-8, 0, 0), [&] {
    const Vec3 foot(deck.half - 0.1f, 0, 0), knee = foot + kUp * 0.68f,
                                             top = foot + Vec3(-0.1f, 0.78f, 0);
    mesh.Paint(kGalvanised)
        .Tube({foot, knee, top, LeftOf(top), LeftOf(knee), LeftOf(foot)}, 0.028f, 0.028f);
    // The highest bar is at 0.62, below the knee at 0.68, where the uprights are still straight
    // and the bars' ends meet them.
    for (int bar = 1; bar <= 4; ++bar)
      mesh.Beam(foot + kUp * (bar * 0.155f), LeftOf(foot) + kUp * (bar * 0.155f), {0.02f, 0.04f});
  });
  mesh.Paint(kChrome).TaperedBox({0, floor + 0.12f, front + 0.22f}, {0.8f, 0.3f, 0.32f},
                                 {0.74f, 0.26f}, {}, 0.025f);
}

/// Ribbed steel sides under a canvas roof.
void Hauler(MeshBuilder& mesh, const Deck& deck) {
  const Color paint = Color::Hex(0x4a5f72);
  const float middle = deck.height + 0.3f, top = deck.height + 0.62f;
  RunningGear(mesh, deck, kTrim);
  mesh.Paint(paint).Box({0, middle, deck.Middle()}, {deck.half * 2, 0.66f, deck.length}, 0.03f);
  // The extra 0.012 lifts the band 6 mm off the walls on each side, so that their faces don't
  // coincide.
  mesh.Paint(Color::Hex(0xd98a26))
      .Box({0, top - 0.12f, deck.Middle()}, {deck.half * 2 + 0.012f, 0.08f, deck.length + 0.012f});
  for (int rib = 0; rib <= 5; ++rib) {
    const float z = Lerp(deck.Front() - 0.05f, deck.Back() + 0.05f, rib / 5.f);
    mesh.Paint(paint.Shaded(0.75f))
        .Box({deck.half, middle, z}, {0.07f, 0.66f, 0.09f}, 0.015f)
        .Mirror();
  }
  Tilt(mesh, {deck.half, top, deck.Back()}, deck.Front(), 0.95f, kCanvas);
  // The quarter turn points the wheel's axle along z, which lays it flat against the front wall.
  SpareWheel(mesh, deck.wheel, {0, middle + 0.2f, deck.Front() + 0.14f}, Euler(0, 90, 0));
}

// `sideHeight` is the top of both the collider and the cargo room, measured from the deck, and has
// to follow what `draw` builds. The hauler's 1.55 fits under a roof that peaks at 0.62 + 0.95 =
// 1.57. The drawing captures by value because `deck` refers to a temporary of the caller.
VehicleDesign Trailer(std::string name, const Deck& deck, float sideHeight,
                      void (*draw)(MeshBuilder&, const Deck&)) {
  const Vec3 top(deck.half, deck.height + sideHeight, deck.Front());
  return {.name = std::move(name),
          .body = [=](MeshBuilder& mesh) { draw(mesh, deck); },
          .axles = {deck.Wheels()},
          .tailLamp = {deck.half - 0.1f, deck.height + 0.02f, deck.Back() - 0.04f},
          .colliders = {{{-deck.half, deck.height - 0.12f, deck.Back()}, top}},
          .cargo = {{-deck.half, deck.height, deck.Back()}, top}};
}

}  // namespace

VehicleDesign DesignOf(TrailerKind kind) {
  if (kind == TrailerKind::Cart)
    return Trailer("Cart", {0.55f, 1.6f, 0.6f, {0.32f, 0.2f, kCream}}, 0.45f, Cart);
  if (kind == TrailerKind::Flatbed)
    return Trailer("Flatbed", {0.75f, 2.6f, 0.64f, {0.36f, 0.24f, kChrome}}, 0.5f, Flatbed);
  // Any kind not matched above ends up here, so a new one needs its own branch before this.
  return Trailer("Hauler", {0.85f, 3.2f, 0.74f, {0.46f, 0.32f, Color::Hex(0xd98a26)}}, 1.55f,
                 Hauler);
}

}  // namespace tarvik
