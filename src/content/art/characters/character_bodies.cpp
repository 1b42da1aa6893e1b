/*
 * Draws the bodies of the characters into a MeshBuilder, in the space of the body at rest, with y
 * up, z forward and the right side at positive x. DrawCharacter goes from the head through the
 * features that the looks point to, the belt, hands and boots to the jacket and trousers, which
 * come last because they form parts of their own. The builder keeps its bone and paint from call
 * to call, so several helpers draw with what was set before them, and moving a call can change its
 * bone or colour.
 */
#include "content/art/characters/character_bodies.h"

#include "content/art/characters/character_rig.h"

namespace tarvik {
namespace {

using namespace CharacterRig;

constexpr Color kLeather = Color::Hex(0x5a3c26);
constexpr Color kDark = Color::Hex(0x2a2624);
constexpr Color kBrass = Color::Hex(0xd6a845);

/// A fist round an upright grip, in a cut-off glove.
void Hand(MeshBuilder& mesh, Color skin) {
  // The shape is placed at the right hand whatever bone the caller has set; the caller chooses the
  // bone, and this function leaves it alone.
  mesh.At(PlaceOf(RightHand), kIdentity, [&] {
    mesh.Paint(kLeather.Shaded(0.8f))
        .Loft({{kForward * -0.02f, {0.028f, 0.031f}},
               {kForward * 0.02f, {0.027f, 0.036f}},
               {{0.006f, 0, 0.075f}, {0.022f, 0.047f}, {}, skin, 0.4f},
               {{-0.004f, 0, 0.108f}, {0.015f, 0.044f}, {}, {}, 0.5f},
               {{-0.04f, 0, 0.104f}, {0.011f, 0.038f}, {}, {}, 0.5f}});
    mesh.Paint(skin).Tube(
        {{-0.01f, 0.018f, 0.02f}, {-0.034f, 0.036f, 0.05f}, {-0.042f, 0.034f, 0.085f}}, 0.017f,
        0.011f, 5);
  });
}

void Boot(MeshBuilder& mesh, int shin) {
  // Horizontal drops the height of the foot joint, so heights in here count from the ground: the
  // sole, 0.03 thick round 0.015, spans 0 to 0.03.
  mesh.At(Horizontal(PlaceOf(RightFoot)), kIdentity, [&] {
    // The shaft hangs on the shin and its lowest section on shin + 1, so the leather bends at the
    // ankle. This needs the foot to follow the shin in the order of the bones.
    mesh.Bone(shin).Paint(kLeather).Loft(
        {{kUp * 0.27f, {0.064f, 0.069f}, {}, kLeather.Shaded(1.35f)},
         {kUp * 0.235f, {0.062f, 0.067f}, {}, kLeather},
         {kUp * 0.13f, {0.053f, 0.06f}},
         {kUp * 0.06f, {0.055f, 0.068f}, shin + 1}});
    // Every slice has its underside at 0.02, inside the sole, whatever its height: a height of
    // 0.09 gives a centre of 0.065 and a top of 0.11.
    const auto slice = [](float z, float half, float height) {
      return MeshBuilder::Section{
          .center = {0, 0.02f + height / 2, z}, .radius = {half, height / 2}, .squareness = 0.5f};
    };
    mesh.Bone(shin + 1).Loft({slice(-0.068f, 0.044f, 0.09f), slice(0.04f, 0.056f, 0.11f),
                              slice(0.12f, 0.058f, 0.07f), slice(0.185f, 0.04f, 0.05f)});
    mesh.Paint(kDark).Box({0, 0.015f, 0.056f}, {0.116f, 0.03f, 0.272f}, 0.012f);
  });
}

void Belt(MeshBuilder& mesh, float waist) {
  // The 0.009 is added after the scaling, so it is equal for thin and stout figures; a waist of 1
  // gives 0.177 by 0.131. The buckle and the pouch take their places from this radius and so stay
  // on the belt.
  const Vec2 radius = Vec2(0.168f, 0.122f) * waist + 0.009f;
  mesh.Bone(Hips).Paint(kLeather).Loft(
      {{kUp * 1.015f, radius + 0.002f, {}, {}, 0.25f}, {kUp * 1.06f, radius, {}, {}, 0.25f}}, 10);
  mesh.Paint(kBrass).Box({0, 1.038f, radius.y - 0.002f}, {0.055f, 0.05f, 0.016f}, 0.005f);
  mesh.Paint(kLeather.Shaded(1.3f))
      .Box({-radius.x - 0.012f, 1.0f, 0.02f}, {0.05f, 0.11f, 0.1f}, 0.014f);
}

// Sets no bone, so the caller has to select the head first, as DrawHead does.
void Face(MeshBuilder& mesh, const CharacterLooks& looks) {
  mesh.Paint(looks.skin.Shaded(0.96f))
      .TaperedBox({0, 1.672f, 0.102f}, {0.032f, 0.048f, 0.04f}, {0.014f, 0.01f}, {0, -0.006f});
  mesh.Paint(looks.skin * Color::Hex(0xc07870)).Box({0, 1.622f, 0.094f}, {0.04f, 0.007f, 0.012f});
  mesh.Mirrored([&] {
    mesh.Paint(looks.skin).Ellipsoid({0.092f, 1.68f, -0.004f}, {0.012f, 0.027f, 0.018f}, 6, 4);
    // The turn of 16 degrees lets the eye follow the curve of the face. Mirrored repeats it for
    // the other side.
    mesh.At({0.039f, 1.697f, 0.0935f}, Euler(0, 16, 0), [&] {
      mesh.Paint(Color::Hex(0xf4f1ea)).Box(kZero, {0.029f, 0.015f, 0.008f}, 0.003f);
      // The front of the pupil lies at 0.0055 and that of the white at 0.004; without this lead
      // the white would cover it.
      mesh.Paint(kDark).Box({-0.002f, 0, 0.002f}, {0.013f, 0.015f, 0.007f}, 0.002f);
      mesh.Paint(looks.hair.Shaded(0.8f))
          .Beam({-0.019f, 0.018f, 0.002f}, {0.021f, 0.021f, 0}, {0.009f, 0.008f});
    });
  });
}

/// A strap over the right shoulder, through `front` on the chest and `back` behind.
void Strap(MeshBuilder& mesh, std::vector<Vec3> front, const std::vector<Vec3>& back, float width) {
  // The shoulder points join the two lists into one line, so `front` has to run upwards and `back`
  // downwards. `front` is a copy because it grows here. With an empty `back`, as for the day pack,
  // the strap ends behind the shoulder. Bone and paint are the caller's.
  front.insert(front.end(), {{0.115f, 1.44f, 0.112f},
                             {0.115f, 1.505f, 0.05f},
                             {0.115f, 1.505f, -0.05f},
                             {0.11f, 1.44f, -0.115f}});
  front.insert(front.end(), back.begin(), back.end());
  std::vector<MeshBuilder::Section> band;
  for (Vec3 point : front)
    band.push_back({.center = point, .radius = {width / 2, 0.009f}, .squareness = 1});
  mesh.Loft(band, 4);
}

/// Short whiskers, a day pack and field glasses.
void RangerFeatures(MeshBuilder& mesh, const CharacterLooks& looks) {
  mesh.Bone(Head).Paint(looks.hair).Box({0, 1.592f, 0.084f}, {0.05f, 0.036f, 0.03f}, 0.01f);
  mesh.Box({0, 1.636f, 0.099f}, {0.056f, 0.012f, 0.014f}, 0.004f);

  const Color pack = Color::Hex(0x7d6a48);
  mesh.Bone(Chest).Paint(pack).TaperedBox({0, 1.27f, -0.18f}, {0.29f, 0.38f, 0.15f}, {0.25f, 0.12f},
                                          {}, 0.04f);
  mesh.Paint(pack.Shaded(0.75f)).Box({0, 1.41f, -0.185f}, {0.27f, 0.12f, 0.15f}, 0.035f);
  mesh.Box({0, 1.2f, -0.255f}, {0.18f, 0.14f, 0.05f}, 0.018f);
  // One strap, one barrel and one cord are described, and Mirrored makes the pairs.
  mesh.Mirrored([&] {
    Strap(mesh.Paint(kLeather), {{0.175f, 1.17f, 0.05f}, {0.15f, 1.3f, 0.112f}}, {}, 0.04f);
    mesh.Paint(kDark).Cone({0.026f, 1.36f, 0.15f}, {0.028f, 1.27f, 0.162f}, 0.017f, 0.025f, 6);
    mesh.Cylinder({0.035f, 1.35f, 0.148f}, {0.06f, 1.5f, 0.085f}, 0.004f, 4);
  });
}

/// A plait, a red scarf and a satchel.
void TrackerFeatures(MeshBuilder& mesh, const CharacterLooks& looks) {
  // The second section is brass and the third returns to the hair colour, which leaves a ring
  // round the plait. The last section hangs on the chest, so the tip stays at the back while the
  // root follows the head.
  mesh.Bone(Head)
      .Paint(looks.hair)
      .Loft({{{0, 1.7f, -0.1f}, Vec2(0.035f)},
             {{0, 1.68f, -0.14f}, Vec2(0.022f), {}, kBrass},
             {{0, 1.665f, -0.152f}, Vec2(0.022f), {}, looks.hair},
             {{0, 1.6f, -0.172f}, Vec2(0.042f)},
             {{0.01f, 1.5f, -0.168f}, Vec2(0.034f)},
             {{0.02f, 1.39f, -0.16f}, Vec2(0.004f), Chest}},
            6)
      .Mottle(0.08f);
  mesh.Mirrored([&] {
    mesh.Loft({{{0.02f, 1.775f, 0.078f}, Vec2(0.014f)},
               {{0.072f, 1.735f, 0.064f}, Vec2(0.022f)},
               {{0.09f, 1.67f, 0.04f}, {0.016f, 0.014f}},
               {{0.082f, 1.6f, 0.042f}, Vec2(0.002f)}},
              5);
  });

  // The scarf has to leave the head bone that the hair used, or it would turn with the face.
  mesh.Bone(Chest)
      .Paint(Color::Hex(0xb8362c))
      .Torus({0, 1.53f, 0.008f}, {0, 1, 0.25f}, 0.078f, 0.062f, 8)
      .Mottle(0.07f);
  // The last section has no radius, so the hanging end closes in a point.
  mesh.Loft({{{0, 1.51f, 0.09f}, {0.07f, 0.018f}},
             {{0, 1.45f, 0.118f}, {0.05f, 0.014f}},
             {{0, 1.38f, 0.13f}, {0, 0}}},
            6);
  Strap(mesh.Paint(kLeather),
        {{-0.14f, 1.09f, 0.075f}, {-0.07f, 1.18f, 0.116f}, {0.04f, 1.32f, 0.135f}},
        {{0.03f, 1.32f, -0.126f}, {-0.13f, 1.1f, -0.085f}}, 0.038f);
  // The satchel hangs on the hips although its strap is on the chest, so the two can shift a
  // little when the chest turns.
  mesh.Bone(Hips)
      .Paint(kLeather.Shaded(1.5f))
      .Box({-0.07f, 0.98f, -0.15f}, {0.2f, 0.17f, 0.08f}, 0.025f);
}

/// A full beard, a fur collar, a cartridge belt and a bed roll.
void VeteranFeatures(MeshBuilder& mesh, const CharacterLooks& looks) {
  mesh.Bone(Head)
      .Paint(looks.hair)
      .Loft({{{0, 1.645f, 0.024f}, {0.098f, 0.074f}},
             {{0, 1.6f, 0.04f}, {0.088f, 0.078f}},
             {{0, 1.54f, 0.072f}, {0.058f, 0.052f}},
             {{0, 1.495f, 0.105f}, {0.016f, 0.016f}}},
            10)
      .Mottle(0.07f);
  mesh.Paint(looks.hair.Shaded(1.12f))
      .Cone({0, 1.644f, 0.108f}, {0.055f, 1.618f, 0.108f}, 0.014f, 0.007f, 5)
      .Mirror();

  mesh.Bone(Chest)
      .Paint(Color::Hex(0x6e5a44))
      .Torus({0, 1.5f, -0.012f}, {0, 1, 0.35f}, 0.115f, 0.09f, 10)
      .Roughen(0.012f)
      .Mottle(0.15f);
  // The strap passes through these two points and the cartridges are spread between them, so
  // moving either point moves both.
  const Vec3 low(-0.09f, 1.15f, 0.15f), high(0.06f, 1.34f, 0.16f);
  Strap(mesh.Paint(kLeather), {{-0.18f, 1.08f, 0.09f}, low, high},
        {{0.03f, 1.32f, -0.146f}, {-0.16f, 1.1f, -0.12f}}, 0.06f);
  for (int round = 0; round < 7; ++round) {
    // Dividing by 6.f puts the first cartridge on `low`, the last on `high` and number 3 halfway,
    // at x -0.015 and y 1.245. `half` lies across the belt, since 0.15 * -0.026 + 0.19 * 0.02 is
    // almost 0. The 0.014 forwards lifts the cartridges partly out of the band, which is 0.009
    // deep on each side.
    const Vec3 at = Lerp(low, high, round / 6.f) + kForward * 0.014f, half(-0.026f, 0.02f, 0);
    mesh.Paint(kBrass).Cone(at - half, at + half, 0.01f, 0.006f, 5);
  }
  const Vec3 roll(0.21f, 1.3f, -0.2f);
  // The far end is the near one with x negated, so the roll runs from 0.21 to -0.21. Its straps
  // are 0.004 wider in radius, to show on the cloth.
  mesh.Paint(Color::Hex(0x9a3a30)).Cylinder(roll, roll * Vec3(-1, 1, 1), 0.075f);
  mesh.Paint(kLeather).Cylinder(roll - kRight * 0.07f, roll - kRight * 0.1f, 0.079f).Mirror();
}

}  // namespace

const CharacterLooks& LooksOf(CharacterKind kind) {
  // The enum value is the index, so the entries must stay in the order of CharacterKind. The table
  // is static, so a reference to an entry can be kept, as the far mesh callback of the model does.
  static constexpr CharacterLooks kLooks[] = {{"ranger",
                                               "Ranger",
                                               {1, 1, 1},
                                               Color::Hex(0xe0a880),
                                               Color::Hex(0x5a3a22),
                                               1,
                                               RangerFeatures},
                                              {"tracker",
                                               "Tracker",
                                               {0.92f, 0.84f, 0.86f},
                                               Color::Hex(0xc48a60),
                                               Color::Hex(0x33221c),
                                               0.84f,
                                               TrackerFeatures},
                                              {"veteran",
                                               "Veteran",
                                               {1.1f, 1.2f, 1.13f},
                                               Color::Hex(0xe2a488),
                                               Color::Hex(0xbdbab4),
                                               1.05f,
                                               VeteranFeatures}};
  return kLooks[static_cast<int>(kind)];
}

void DrawHead(MeshBuilder& mesh, const CharacterLooks& looks) {
  // The neck starts on the chest bone and ends on the head bone, so it bends when the head turns.
  mesh.Paint(looks.skin.Shaded(0.9f))
      .Loft({{kUp * 1.49f, Vec2(0.054f * looks.jaw), Chest},
             {kUp * 1.61f, Vec2(0.05f * looks.jaw), Head}});
  // Makes a level outline of ten points. The five pairs give the right half from front to back: x
  // is a share of `half`, y runs from 0 at `back` to 1 at `front`. With 0.089, -0.09 and 0.1 the
  // third pair, (1, 0.66), lands at x 0.089 and z 0.0354.
  const auto ring = [](float y, float half, float back, float front) {
    std::vector<Vec3> loop;
    for (Vec2 at :
         {Vec2(0.2f, 1), Vec2(0.68f, 0.94f), Vec2(1, 0.66f), Vec2(0.95f, 0.25f), Vec2(0.45f, 0)}) {
      loop.emplace_back(half * at.x, y, Lerp(back, front, at.y));
    }
    // The left half is added backwards, from the nape to the brow, so that the loop runs round the
    // head without crossing itself.
    for (int i = 4; i >= 0; --i) loop.push_back(loop[i] * Vec3(-1, 1, 1));
    return loop;
  };
  // The jaw scales only the two lowest rings. From 1.67 up the skull is equal for all, so the same
  // eyes, ears and hair fit.
  mesh.Bone(Head)
      .Paint(looks.skin)
      .Hull({ring(1.572f, 0.04f * looks.jaw, 0.01f, 0.088f),
             ring(1.612f, 0.076f * looks.jaw, -0.055f, 0.096f), ring(1.67f, 0.089f, -0.09f, 0.1f),
             ring(1.735f, 0.089f, -0.1f, 0.1f), ring(1.785f, 0.062f, -0.075f, 0.07f)});
  Face(mesh, looks);
  // The hairline drops from the brow to the nape.
  std::vector<Vec3> hairline = ring(0, 0.095f, -0.098f, 0.101f);
  // The ring was made at height 0 and gets its heights here from z: a point at z 0 is halfway, at
  // 1.6835.
  for (Vec3& point : hairline)
    point.y = Lerp(1.615f, 1.752f, InverseLerp(-0.085f, 0.085f, point.z));
  mesh.Paint(looks.hair)
      .Hull({hairline, ring(1.762f, 0.097f, -0.112f, 0.106f), ring(1.796f, 0.072f, -0.085f, 0.08f),
             ring(1.812f, 0.03f, -0.04f, 0.035f)})
      .Mottle(0.07f);
}

void DrawCharacter(MeshBuilder& mesh, const CharacterLooks& looks,
                   const std::optional<Dyes>& dyes) {
  // Without dyes each call opens a new part, so the jacket becomes part 1 and the trousers part 2,
  // the numbers that the dye groups of the model use. With dyes no part is opened and each face
  // colour is multiplied instead: 0.5 under a dye of 0.4 gives 0.2.
  const auto dyed = [&](Color dye, const std::function<void()>& draw) {
    if (!dyes) {
      mesh.NextPart();
      draw();
      return;
    }
    mesh.Group(draw).Paint([dye](const MeshBuilder::Face& face) { return face.color * dye; });
  };
  DrawHead(mesh, looks);
  looks.features(mesh, looks);
  Belt(mesh, looks.physique.waist);
  Wardrobe::BothLimbs(mesh, RightHand, [&](int hand) { Hand(mesh.Bone(hand), looks.skin); });
  Wardrobe::BothLimbs(mesh, RightShin, [&](int shin) { Boot(mesh, shin); });
  // The white is only a filler for the case without dyes, where the colour is not read. Swapping
  // this line with the next would swap the part numbers.
  dyed(dyes ? dyes->jacket : kWhite, [&] { Wardrobe::Jacket(mesh, looks.physique); });
  dyed(dyes ? dyes->trousers : kWhite, [&] { Wardrobe::Trousers(mesh, looks.physique); });
}

}  // namespace tarvik
