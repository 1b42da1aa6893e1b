/*
 * Builds a leg trap twice under one parent, set and sprung, from the same parts in different
 * poses. Jaws tip up on their hinges and springs rise when it is shut, while the base, chain and
 * stake stay the same. The frame's parts are placed from the jaw radius, so they move together
 * when the trap's size changes.
 */
#include "content/art/guns/trap_model.h"

#include <cmath>

#include "content/art/art_cache.h"

namespace tarvik {
namespace {

constexpr Color kIron = Color::Hex(0x5d6168);
constexpr Color kRust = Color::Hex(0x8a5632);
constexpr Color kEdge = Color::Hex(0xc9ced3);
constexpr float kJaw = TrapModel::kRadius - 0.03f;
constexpr float kHingeHeight = 0.045f;

/// A toothed half ring that lies towards z from its hinges on the x axis.
void Jaw(MeshBuilder& mesh) {
  constexpr int kSteps = 10;
  const auto rim = [](float step) {
    return Vec3(std::cos(kPi * step / kSteps), 0, std::sin(kPi * step / kSteps)) * kJaw;
  };
  std::vector<MeshBuilder::Section> bow;
  for (int step = 0; step <= kSteps; ++step) {
    bow.push_back({.center = rim(step), .radius = {0.011f, 0.018f}, .squareness = 1});
  }
  mesh.Paint(kIron).Loft(bow, 4).Mottle(0.12f);
  // Turned by 180 degrees, the other jaw has its first tooth at step 10 - 1.25 = 8.75, midway
  // between 8.25 and 9.25 here. The ends stay bare for the hinges.
  for (int tooth = 1; tooth < kSteps; ++tooth) {
    // A quarter step off, so that the teeth of the other jaw fall between these.
    const Vec3 root = rim(tooth + 0.25f) * 0.98f;
    mesh.Paint(kEdge).Cone(root, root * 0.93f + kUp * 0.08f, 0.024f, 0, 4);
  }
}

/// A folded leaf spring out along x, pressed flat or sprung to `height`.
void Spring(MeshBuilder& mesh, float height) {
  std::vector<MeshBuilder::Section> leaf;
  // Pairs are (x beyond the jaw, y): out along the ground, round the fold at 0.27 and back to the
  // ring. Only the last point moves with `height`, and the ring below goes with it.
  for (Vec2 at : {Vec2(0, 0.012f), Vec2(0.24f, 0.012f), Vec2(0.27f, 0.036f), Vec2(0.24f, 0.062f),
                  Vec2(0.03f, height)}) {
    leaf.push_back({.center = {kJaw + at.x, at.y, 0}, .radius = {0.028f, 0.006f}, .squareness = 1});
  }
  mesh.Paint(kRust).Loft(leaf, 4, kForward).Mottle(0.12f);
  mesh.Torus({kJaw - 0.01f, height, 0}, kUp, 0.042f, 0.016f, 8);
  mesh.Paint(kIron).Box({kJaw, 0.035f, 0}, {0.04f, 0.06f, 0.06f}, 0.008f);
}

void ChainAndStake(MeshBuilder& mesh) {
  Vec3 at(kJaw + 0.26f, 0.02f, -0.02f);
  for (int link = 0; link < 7; ++link) {
    // Links roll to 10 and 70 degrees by turns, so neighbours cross like a real chain, and each
    // turns 11 degrees further to lay a curve.
    const Quat heading = Euler(0, 170 + link * 11.f, link % 2 ? 70 : 10);
    mesh.At(Compose(at, heading, {1, 1, 1.6f}),
            [&] { mesh.Paint(kIron).Torus(kZero, kUp, 0.02f, 0.01f, 6); });
    // The step of 0.052 is shorter than a stretched link, 0.064 between the middles of its ends,
    // so links reach into each other. The stake then stands where the last step ends.
    at += heading * kForward * 0.052f;
  }
  const Vec3 top = at + Vec3(0.02f, 0.2f, -0.03f);
  mesh.Paint(Color::Hex(0x9a7448)).Cone(at - kUp * 0.03f, top, 0.016f, 0.027f, 6);
  mesh.Paint(Color::Hex(0xf07820)).Cylinder(Lerp(at, top, 0.65f), Lerp(at, top, 0.88f), 0.029f, 6);
}

void Trap(MeshBuilder& mesh, bool open) {
  mesh.Paint(kIron.Shaded(0.75f)).Box({0, 0.01f, 0}, {kJaw * 2, 0.02f, 0.06f});
  mesh.Box({0, 0.008f, 0}, {0.05f, 0.016f, kJaw * 2});
  mesh.Paint(kRust).Lathe(kZero, kUp,
                          {{0.02f, 0.01f}, {0.11f, 0.035f}, {0.11f, 0.045f}, {0.09f, 0.05f}}, 12);
  for (float side : {0.f, 180.f}) {
    // Shut jaws stop 6 degrees short of upright, which keeps the two bows apart instead of merging
    // them.
    mesh.At(kUp * kHingeHeight, Euler(open ? 0 : -84, side, 0), [&] { Jaw(mesh); });
  }
  mesh.Mirrored([&] { Spring(mesh, open ? 0.06f : 0.15f); });
  ChainAndStake(mesh);
  // What follows is the bait, which just the open trap carries.
  if (!open) return;
  mesh.Paint(Color::Hex(0xb8473c))
      .Ellipsoid({0, 0.08f, 0}, {0.075f, 0.04f, 0.055f})
      .Roughen(0.008f)
      .Mottle(0.1f);
  mesh.Paint(Color::Hex(0xefe6d0))
      .Cone({0.04f, 0.085f, 0}, {0.135f, 0.1f, 0.02f}, 0.01f, 0.017f, 6);
}

}  // namespace

TrapModel BuildTrapModel(SceneObject& parent) {
  // Both poses are built at once and the shut one starts inactive, so a new trap shows as set.
  const TrapModel model{parent.AddChild("Open"), parent.AddChild("Shut").SetActive(false)};
  AddMesh(model.open, "Trap", [](MeshBuilder& mesh) { Trap(mesh, true); });
  AddMesh(model.shut, "Trap", [](MeshBuilder& mesh) { Trap(mesh, false); });
  return model;
}

}  // namespace tarvik
