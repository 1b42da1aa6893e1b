/*
 * Draws hats, jackets and trousers as meshes in the body's space. The hats are plain functions
 * picked through a list, and they share one frame on the head. Jacket and Trousers size their
 * cloth by a Physique and draw limbs through BothLimbs, which turns right-hand coordinates into
 * both sides. The current bone is state held in the builder, so Pocket binds to whichever bone its
 * caller set last.
 */
#include "content/art/characters/wardrobe.h"

#include <algorithm>

#include "content/art/characters/character_rig.h"

namespace tarvik::Wardrobe {
namespace {

using namespace CharacterRig;

constexpr Color kSeam = kWhite.Shaded(0.72f);
constexpr Color kPocket = kWhite.Shaded(0.86f);

/// Draws about the line where a hat sits, stretched to the oval of the head.
void OnHead(MeshBuilder& mesh, const std::function<void()>& draw) {
  // The hat line lies 0.192 above the Head joint (1.742 against 1.55). The z scale makes a ring of
  // radius 0.109 about 0.124 deep. The hats set no bone, so the caller's holds.
  mesh.At(Compose({0, 1.742f, -0.004f}, Euler(-7, 0, 0), {1, 1, 1.14f}), draw);
}

void Cap(MeshBuilder& mesh) {
  OnHead(mesh, [&] {
    const Color orange = Color::Hex(0xf07820), peak = Color::Hex(0x4c4636);
    mesh.Paint(orange)
        .Lathe(kZero, kUp, {{0.109f, -0.005f}, {0.106f, 0.04f}, {0.08f, 0.08f}, {0.02f, 0.096f}})
        .Mottle(0.04f);
    mesh.Paint(peak).Ellipsoid(kUp * 0.097f, {0.014f, 0.007f, 0.012f}, 6, 3);
    // The peak droops with the square of x: nothing in the middle, about 0.011 at its side edge, x
    // = 0.094.
    mesh.Lathe(kForward * 0.092f, kUp, {{0.094f, -0.004f}, {0.094f, 0.004f}, {0.04f, 0.014f}})
        .Warp([](Vec3 p) { return p - kUp * (p.x * p.x * 1.2f); });
    mesh.Paint(Color::Hex(0xeee6d2)).Ellipsoid({0, 0.04f, 0.1f}, {0.024f, 0.018f, 0.007f}, 6, 4);
  });
}

void BrimmedHat(MeshBuilder& mesh) {
  OnHead(mesh, [&] {
    // The fourth power of x bends the brim and hardly touches the crown: x = 0.19 rises by about
    // 0.044, x = 0.11 by only 0.005.
    mesh.Paint(Color::Hex(0x8a6a42))
        .Lathe(kZero, kUp,
               {{0.19f, -0.008f},
                {0.19f, 0.002f},
                {0.11f, 0.01f},
                {0.088f, 0.105f},
                {0.062f, 0.116f},
                {0, 0.095f}},
               12)
        .Warp([](Vec3 p) { return p + kUp * (p.x * p.x * p.x * p.x * 34); });
    // The band's radii stay about 0.003 outside the crown's at the same heights, or the crown
    // would cover it.
    mesh.Paint(Color::Hex(0x3e2c1e)).Lathe(kZero, kUp, {{0.113f, 0.01f}, {0.107f, 0.038f}}, 12);
    mesh.Paint(Color::Hex(0xc8402e))
        .Loft({{{-0.108f, 0.025f, 0.01f}, Vec2(0.003f)},
               {{-0.116f, 0.085f, -0.035f}, {0.003f, 0.02f}},
               {{-0.112f, 0.135f, -0.095f}, {0, 0}}},
              4);
  });
}

void FurHat(MeshBuilder& mesh) {
  OnHead(mesh, [&] {
    mesh.Paint(Color::Hex(0x6b4a30))
        .Lathe(kZero, kUp, {{0.11f, 0}, {0.106f, 0.07f}, {0.07f, 0.1f}, {0, 0.108f}});
    // The trim is grouped so that the roughening covers the roll, the front flap and both ear
    // flaps, but not the crown.
    mesh.Group([&] {
          mesh.Paint(Color::Hex(0xcdb894)).Torus(kUp * 0.014f, kUp, 0.106f, 0.052f, 10);
          mesh.Box({0, 0.052f, 0.108f}, {0.16f, 0.09f, 0.042f}, 0.018f);
          mesh.Mirrored([&] {
            mesh.Ellipsoid({0.112f, -0.055f, -0.012f}, {0.025f, 0.082f, 0.056f}, 6);
          });
        })
        .Roughen(0.005f)
        .Mottle(0.12f);
  });
}

// The joints are those of the right arm even when `arm` is the left one, so the left sleeve
// depends on the mirroring in BothLimbs. `girth` scales thickness, never length.
void Sleeve(MeshBuilder& mesh, int arm, float girth) {
  const Vec3 shoulder = PlaceOf(RightArm), elbow = PlaceOf(RightForearm),
             wrist = PlaceOf(RightHand);
  const auto round = [&](float radius) { return Vec2(radius * girth); };
  mesh.Bone(arm).Ellipsoid(shoulder - Vec3(0.012f, 0.006f, 0), Vec3(0.074f, 0.062f, 0.072f) * girth,
                           8, 6);
  mesh.Loft({{shoulder - Vec3(0.01f, 0.015f, 0), round(0.066f)},
             {Lerp(shoulder, elbow, 0.5f), round(0.068f)},
             {elbow, round(0.057f)}});
  // The ball is slightly wider than the sleeve ends that meet here (0.059 against 0.057 and
  // 0.056), so it fills the gap when the elbow bends.
  mesh.Bone(arm + 1).Ellipsoid(elbow, Vec3(0.059f * girth), 8, 4);
  mesh.Loft({{elbow, round(0.056f)},
             {Lerp(elbow, wrist, 0.35f), round(0.058f)},
             {Lerp(elbow, wrist, 0.82f), round(0.047f), {}, kSeam},
             {Lerp(elbow, wrist, 0.97f), round(0.04f)}});
}

void Pocket(MeshBuilder& mesh, Vec3 center, Vec2 size, float yaw) {
  mesh.At(center, Euler(0, yaw, 0), [&] {
    mesh.Paint(kPocket).Box(kZero, {size.x, size.y, 0.03f}, 0.008f);
    // The flap spans 0.23 to 0.53 of the height from the centre, so it laps over the top edge at
    // 0.5, and its extra depth keeps it in front of the pocket.
    mesh.Paint(kSeam).Box(kUp * size.y * 0.38f, {size.x + 0.006f, size.y * 0.3f, 0.038f}, 0.006f);
  });
}

}  // namespace

const std::array<Hat, 4> kHats{
    {{"cap", Cap}, {"none", nullptr}, {"brimmed", BrimmedHat}, {"fur", FurHat}}};

void BothLimbs(MeshBuilder& mesh, int bone, const std::function<void(int)>& draw) {
  mesh.Mirrored([&] {
    draw(bone);
    // The mirrored pass comes second, so the step must follow the draw. It is 3, which suits legs
    // too: RightThigh 9 becomes LeftThigh 12.
    bone += LeftArm - RightArm;
  });
}

void Jacket(MeshBuilder& mesh, const Physique& physique) {
  const float chest = physique.shoulders, waist = physique.waist;
  const auto ring = [](float y, Vec2 radius, int bone) {
    return MeshBuilder::Section{
        .center = kUp * y, .radius = radius, .bone = bone, .squareness = 0.25f};
  };
  // A slim waist narrows the middle but not the hem, which must stay outside the trousers' hip
  // ring of fixed size. At waist 0.8 the hem is still 0.188 wide and the middle about 0.134.
  const Vec2 hem = Vec2(0.188f, 0.13f) * std::max(waist, 1.f),
             middle = Vec2(0.168f, 0.122f) * waist;
  const Vec2 breast = Vec2(0.19f, 0.132f) * chest;
  mesh.Group([&] {
        // The binding changes from Hips to Chest between 1.04 and 1.15, on either side of the
        // chest joint at 1.08. The two top rings ignore the physique, so the neck opening keeps
        // its size.
        mesh.Paint(kWhite).Loft(
            {ring(0.9f, hem, Hips), ring(1.04f, middle, Hips), ring(1.15f, middle * 1.03f, Chest),
             ring(1.32f, breast, Chest), ring(1.43f, breast * Vec2(1.03f, 0.86f), Chest),
             ring(1.49f, {0.16f, 0.085f}, Chest), ring(1.52f, {0.07f, 0.065f}, Chest)},
            10);
        BothLimbs(mesh, RightArm, [&](int arm) { Sleeve(mesh, arm, physique.limbs); });
      })
      .Mottle(0.045f);
  mesh.Bone(Chest).Paint(kSeam).Lathe({0, 1.5f, 0}, {0, 1, 0.25f},
                                      {{0.1f, -0.005f}, {0.082f, 0.055f}, {0.066f, 0.05f}}, 8);
  const auto zip = [](float y, float z, int bone) {
    return MeshBuilder::Section{
        .center = {0, y, z * 0.965f}, .radius = {0.013f, 0.007f}, .bone = bone, .squareness = 1};
  };
  // The heights repeat the jacket's first six rings, so change both together. At the breast the
  // strip's face is at 0.132 * 0.965 + 0.007 = 0.134, just in front of the cloth at 0.132.
  mesh.Loft(
      {zip(0.9f, hem.y, Hips), zip(1.04f, middle.y, Hips), zip(1.15f, middle.y * 1.03f, Chest),
       zip(1.32f, breast.y, Chest), zip(1.43f, breast.y * 0.86f, Chest), zip(1.49f, 0.088f, Chest)},
      4);
  // Plain mirroring is enough, as both pockets of a pair hang on one central bone.
  mesh.Mirrored([&] {
    Pocket(mesh.Bone(Chest), {0.088f * chest, 1.31f, breast.y * 0.89f}, {0.085f, 0.1f}, 13);
    Pocket(mesh.Bone(Hips), {hem.x * 0.52f, 0.955f, hem.y * 0.85f}, {0.095f, 0.085f}, 14);
  });
}

void Trousers(MeshBuilder& mesh, const Physique& physique) {
  const float girth = physique.limbs;
  mesh.Bone(Hips).Paint(kWhite).Loft({{kUp, Vec2(0.155f, 0.11f) * physique.waist},
                                      {kUp * 0.89f, {0.175f, 0.118f}},
                                      {kUp * 0.81f, {0.1f, 0.08f}}},
                                     10);
  BothLimbs(mesh, RightThigh, [&](int thigh) {
    const Vec3 hip = PlaceOf(RightThigh), knee = PlaceOf(RightShin), ankle = PlaceOf(RightFoot);
    const auto round = [&](float radius) { return Vec2(radius, radius * 1.08f) * girth; };
    mesh.Bone(thigh)
        .Loft({{hip + kUp * 0.02f, round(0.075f)},
               {Lerp(hip, knee, 0.2f), round(0.094f)},
               {Lerp(hip, knee, 0.6f), round(0.086f)},
               {knee, round(0.068f)}})
        .Mottle(0.04f);
    // The yaw of 90 turns the pocket to face sideways. It must come before the next Bone call to
    // move with the thigh.
    Pocket(mesh, Lerp(hip, knee, 0.52f) + kRight * 0.08f * girth, {0.1f, 0.13f}, 90);
    mesh.Bone(thigh + 1).Ellipsoid(knee, Vec3(0.072f * girth), 8, 4);
    mesh.Loft({{knee, round(0.067f)},
               {Lerp(knee, ankle, 0.3f), round(0.071f)},
               {Lerp(knee, ankle, 0.58f), round(0.068f)},
               {Lerp(knee, ankle, 0.7f), round(0.048f)}})
        .Mottle(0.04f);
  });
}

}  // namespace tarvik::Wardrobe
