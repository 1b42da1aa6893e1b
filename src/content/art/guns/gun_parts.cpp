/*
 * Builds the shared pieces of a gun by adding painted shapes to the caller's MeshBuilder, with z
 * along the barrel and y up. Larger pieces are put together from smaller ones, down to turned
 * profiles, boxes and pins. Paint stays on the mesh until the next Paint, so a helper that sets
 * none takes its caller's colour, and one that does leaves its last colour behind. Inside mesh.At,
 * positions count from the point given there.
 */
#include "content/art/guns/gun_parts.h"

#include <cmath>

namespace tarvik::GunParts {
namespace {

constexpr int kSides = 12;

/// Glass that catches the sky towards its upper left.
void Lens(MeshBuilder& mesh, Vec3 center, float radius, float facing) {
  const std::vector<Vec2> dome{{radius, 0}, {radius * 0.65f, 0.002f}, {0, 0.003f}};
  mesh.Lathe(center, kForward * facing, dome, kSides).Paint([](const MeshBuilder::Face& face) {
    // A face square to the tube has no x or y in its normal and gets 0.2; the dome's slight slopes
    // move the others up or down from there.
    const float glint = 0.2f + 1.3f * (face.normal.y - face.normal.x * 0.5f);
    return Lerp(Color::Hex(0x0f2438), Color::Hex(0x7cc4e0), glint);
  });
}

/// A knurled dial on a scope's tube.
void Turret(MeshBuilder& mesh, Vec3 center, Vec3 axis) {
  // The three pieces stack along the axis, each starting where the last ends, at 0.022 and 0.0235.
  // On the scope's saddle, which reaches 0.016 from its middle, 0.017 of the dial's 0.033 stands
  // clear.
  mesh.Paint(kBlued).Lathe(center, axis, {{0.012f, 0}, {0.012f, 0.022f}}, kSides);
  mesh.Paint(kBrass).Lathe(center, axis, {{0.0105f, 0.022f}, {0.0105f, 0.0235f}}, kSides);
  mesh.Paint(kSteel)
      .Lathe(center, axis, {{0.0115f, 0.0235f}, {0.0115f, 0.031f}, {0.009f, 0.033f}}, 16)
      .Mottle(0.2f);
}

}  // namespace

void Carve(MeshBuilder& mesh, const std::vector<Slice>& slices, float squareness) {
  // Raises a sine or cosine to the power 1 - squareness and keeps its sign. At 0 the circle is
  // unchanged; at 1 the power is 0, so each value becomes 1 or -1 and lands in a corner.
  const auto swell = [&](float v) {
    return std::copysign(std::pow(std::abs(v), 1 - squareness), v);
  };
  std::vector<std::vector<Vec3>> loops;
  for (const Slice& slice : slices) {
    std::vector<Vec3>& loop = loops.emplace_back();
    for (int i = 0; i < kSides; ++i) {
      // The half step puts points at 15, 45, 75 degrees and so on, which gives the body a level
      // edge at top and bottom. Every loop starts at the same angle, so equal indices face each
      // other from slice to slice.
      const float angle = 2 * kPi * (i + 0.5f) / kSides;
      loop.emplace_back(swell(std::sin(angle)) * slice.width / 2,
                        Lerp(slice.bottom, slice.top, swell(std::cos(angle)) / 2 + 0.5f), slice.z);
    }
  }
  mesh.Hull(loops);
}

void Turned(MeshBuilder& mesh, float height, const std::vector<Vec2>& profile) {
  mesh.Lathe(kUp * height, kForward, profile, kSides);
}

void Barrel(MeshBuilder& mesh, const std::vector<Vec2>& profile) {
  // The profile must not be empty, and its last point must be the muzzle, since the hole is placed
  // there.
  const Vec2 end = profile.back();
  Turned(mesh.Paint(kBlued), kBore, profile);
  // The hole is a dark disc of 0.6 of the muzzle's radius. It stands 0.0005 proud, because level
  // with the muzzle the two faces would flicker against each other.
  Turned(mesh.Paint(kHollow), kBore, {{end.x * 0.6f, end.y}, {end.x * 0.6f, end.y + 0.0005f}});
}

void ButtPad(MeshBuilder& mesh, Slice butt) {
  // The inset comes off top and bottom each, but off the width only once: 0.008 makes the slice
  // 0.016 lower and 0.008 narrower. A negative inset makes it bulge.
  const auto back = [&](float depth, float inset) {
    return Slice{butt.z - depth, butt.bottom + inset, butt.top - inset, butt.width - inset};
  };
  Carve(mesh.Paint(kPolished), {butt, back(0.003f, 0)});
  Carve(mesh.Paint(kRubber), {back(0.003f, 0), back(0.018f, -0.001f), back(0.024f, 0.008f)});
}

void Trigger(MeshBuilder& mesh, Vec3 anchor) {
  mesh.At(anchor, kIdentity, [&] {
    std::vector<MeshBuilder::Section> guard;
    // Each pair is (z, y), from the rear end down and round to the front. Both ends, like the
    // trigger's root, lie 0.004 above the anchor, so that they sink into the part they hang from.
    for (Vec2 at : {Vec2(-0.028f, 0.004f), Vec2(-0.029f, -0.02f), Vec2(-0.016f, -0.034f),
                    Vec2(0.014f, -0.034f), Vec2(0.028f, -0.02f), Vec2(0.032f, 0.004f)}) {
      guard.push_back({.center = {0, at.y, at.x}, .radius = {0.006f, 0.0018f}, .squareness = 1});
    }
    mesh.Paint(kBlued).Loft(guard, 4);
    mesh.Paint(kPolished).Tube({{0, 0.004f, -0.006f}, {0, -0.014f, -0.01f}, {0, -0.026f, -0.002f}},
                               0.004f, 0.002f);
  });
}

// Sets no paint, so the caller chooses the colour before the call.
void PistolGrip(MeshBuilder& mesh) {
  mesh.Extrude({{-0.03f, 0.034f},
                {0.032f, 0.034f},
                {0.022f, 0.004f},
                {0.024f, -0.012f},
                {0.012f, -0.02f},
                {0.002f, -0.066f},
                {-0.046f, -0.058f},
                {-0.036f, -0.02f},
                {-0.02f, 0.016f}},
               0.032f, 0.007f);
}

void Rail(MeshBuilder& mesh, float from, float to, float height) {
  mesh.Paint(kBlued).Box({0, height + 0.002f, (from + to) / 2}, {0.016f, 0.005f, to - from});
  mesh.Paint(kSteel);
  // Teeth 0.009 long at a pitch of 0.016 leave gaps of 0.007. A rail from 0 to 0.1 gets six, at
  // 0.005 to 0.085. Their feet lie 0.0005 inside the base, which hides the seam.
  for (float z = from + 0.005f; z < to; z += 0.016f) {
    mesh.TaperedBox({0, height + 0.006f, z}, {0.022f, 0.004f, 0.009f}, {0.016f, 0.009f});
  }
}

void Scope(MeshBuilder& mesh, Vec3 rear, float length, float objectiveRadius, float foot) {
  constexpr float kTube = 0.0135f, kEye = 0.0205f;
  const float bell = objectiveRadius;
  mesh.At(rear, kIdentity, [&] {
    // The profile runs from the eyepiece to the bell and then turns back inside it by 0.008. Its
    // two ends have the radius and the z of the lenses below, so a change to one needs the same
    // change to the other.
    Turned(mesh.Paint(kBlued), 0,
           {{kEye - 0.004f, 0.006f},
            {kEye, 0.006f},
            {kEye, length * 0.16f},
            {kTube, length * 0.25f},
            {kTube, length * 0.7f},
            {bell, length * 0.84f},
            {bell, length},
            {bell - 0.003f, length},
            {bell - 0.003f, length - 0.008f}});
    Turned(mesh.Paint(kRubber), 0,
           {{kEye - 0.003f, 0},
            {kEye + 0.001f, 0.002f},
            {kEye + 0.001f, 0.012f},
            {kEye - 0.004f, 0.012f},
            {kEye - 0.003f, 0}});
    mesh.Paint(kSteel)
        .Cylinder(kForward * length * 0.15f, kForward * length * 0.21f, kEye + 0.001f, 20)
        .Mottle(0.25f);
    Turned(mesh.Paint(kBrass), 0,
           {{bell + 0.0005f, length * 0.93f}, {bell + 0.0005f, length * 0.94f}});
    Lens(mesh, kForward * 0.006f, kEye - 0.004f, -1);
    Lens(mesh, kForward * (length - 0.008f), bell - 0.003f, 1);

    const Vec3 saddle = kForward * length * 0.47f;
    mesh.Paint(kBlued).Box(saddle, {0.032f, 0.032f, 0.036f}, 0.007f);
    Turret(mesh, saddle, kUp);
    Turret(mesh, saddle, kRight);
    // The rings' feet span from the tube's axis down to `foot`, so `rear` must lie above it: at
    // 0.13 over a foot at 0.09 the drop is 0.04.
    const float drop = rear.y - foot;
    // Both shares lie between 0.25 and 0.7, where the profile keeps the tube's radius that the
    // rings are sized for.
    for (float z : {length * 0.31f, length * 0.63f}) {
      // Steel is set anew in each round, because Pin leaves the mesh polished.
      Turned(mesh.Paint(kSteel), 0, {{kTube + 0.004f, z - 0.007f}, {kTube + 0.004f, z + 0.007f}});
      mesh.Box({0, 0, z}, {0.044f, 0.008f, 0.013f}, 0.002f);
      mesh.TaperedBox({0, -drop / 2, z}, {0.024f, drop, 0.02f}, {0.012f, 0.012f});
      Pin(mesh, z, 0.008f - drop, 0.024f);
    }
  });
}

// Nothing is cut away: dark blocks pass through the part and show at its surface. With the default
// pitch, a count above 1 would pile them up in one place.
void Slots(MeshBuilder& mesh, Vec3 first, Vec3 size, int count, float pitch) {
  mesh.Paint(kHollow);
  for (int i = 0; i < count; ++i) mesh.Box(first + kForward * (pitch * i), size);
}

void Pin(MeshBuilder& mesh, float z, float y, float width) {
  // One rod passes right through, and 0.001 of it stands out on each side as a head.
  const float half = width / 2 + 0.001f;
  mesh.Paint(kPolished).Cylinder({-half, y, z}, {half, y, z}, 0.003f, 6);
}

void SlingLoop(MeshBuilder& mesh, float z, float y) {
  // The centre lies 0.007 below `y` but the radius is 0.008, so the ring's top is buried in the
  // part.
  mesh.Paint(kSteel).Torus({0, y - 0.007f, z}, kRight, 0.008f, 0.003f, 8);
}

void TurnBolt(MeshBuilder& mesh, float rear, float radius) {
  Turned(mesh.Paint(kPolished), kBore, {{radius, rear + 0.02f}, {radius, rear + 0.16f}});
  Turned(mesh.Paint(kSteel), kBore,
         {{radius * 0.5f, rear - 0.012f}, {radius * 1.1f, rear}, {radius * 1.25f, rear + 0.02f}});
  // The red rod begins 0.002 behind the steel cap, so just its tip shows, as long as half of
  // `radius` is more than 0.003.
  Turned(mesh.Paint(kSignalRed), kBore, {{0.003f, rear - 0.014f}, {0.003f, rear}});
  // The handle starts on the bolt's axis, hidden inside it, so no gap opens at any radius.
  const Vec3 root(0, kBore, rear + 0.03f), knob = root + Vec3(radius + 0.042f, -0.028f, -0.01f);
  mesh.Paint(kPolished).Tube({root, root + Vec3(radius + 0.018f, -0.002f, 0), knob}, 0.005f,
                             0.004f);
  mesh.Paint(kBlued).Ellipsoid(knob, Vec3(0.011f));
}

void BoxMagazine(MeshBuilder& mesh, Vec3 top, Vec3 size, float curve) {
  const auto shell = [&](Color color, Vec2 radius, float from, float to, int steps) {
    std::vector<MeshBuilder::Section> sections;
    for (int i = 0; i <= steps; ++i) {
      // `t` is a share of the whole magazine, not of this shell, so the ribs and the base follow
      // the body's bend. The shift grows with its square: a curve of 0.02 gives 0.005 halfway down
      // and 0.02 at the bottom. `steps` must be at least 1.
      const float t = Lerp(from, to, static_cast<float>(i) / steps);
      sections.push_back(
          {.center = top + Vec3(0, -size.y * t, curve * t * t), .radius = radius, .squareness = 1});
    }
    mesh.Paint(color).Loft(sections, 4);
  };
  const Vec2 half(size.x / 2, size.z / 2);
  shell(kBlued, half, 0, 0.98f, 5);
  shell(kSteel, {half.x + 0.0015f, half.y * 0.4f}, 0.1f, 0.88f, 4);
  shell(kRubber, half + 0.003f, 0.92f, 1, 1);
  // The top round lies in the magazine's mouth and leaves the mesh painted brass.
  mesh.At(top + kUp * 0.003f, kIdentity, [&] { RifleCase(mesh, size.z * 0.9f); });
}

void RifleCase(MeshBuilder& mesh, float length) {
  // All measures follow the length: a case of 0.05 has a radius of 0.005 and a neck of 0.003.
  const float radius = length * 0.1f, half = length / 2;
  mesh.Paint(kBrass).Lathe(kZero, kForward,
                           {{radius, -half},
                            {radius * 0.9f, half * 0.55f},
                            {radius * 0.6f, half * 0.7f},
                            {radius * 0.6f, half}},
                           6);
}

void ShotShell(MeshBuilder& mesh) {
  mesh.Paint(kBrass).Cylinder(kForward * -0.032f, kForward * -0.016f, 0.011f);
  mesh.Paint(kSignalRed).Cylinder(kForward * -0.016f, kForward * 0.032f, 0.01f);
}

}  // namespace tarvik::GunParts
