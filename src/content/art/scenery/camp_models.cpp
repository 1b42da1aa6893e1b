/*
 * Draws camp buildings and props from simple shapes and fits them with colliders at the same time.
 * The public functions fill the object they are given, and put glass, roof slabs, a door, a
 * lantern or a purse on child objects, so that these can turn or glow apart from the rest. Sizes
 * are in metres, with y up and the front towards z; symmetric parts are drawn on one side and
 * mirrored in x. A colour set with Paint holds until the next Paint, so the order of the calls
 * matters. Colliders are set out separately from the mesh, so a changed size usually has to be
 * changed in both.
 */
#include "content/art/scenery/camp_models.h"

#include <cmath>

#include "content/art/art_cache.h"
#include "hunt/environment/day_time_cycle.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"

namespace tarvik::CampModels {
namespace {

constexpr Color kLog = Color::Hex(0x96683f);
constexpr Color kPlank = Color::Hex(0xbf9560);
constexpr Color kDarkWood = Color::Hex(0x563b27);
constexpr Color kStone = Color::Hex(0x8f8d86);
constexpr Color kIron = Color::Hex(0x33373b);
constexpr Color kBanner = Color::Hex(0xf0922b);
constexpr Color kGold = Color::Hex(0xffd04a);
constexpr Color kBone = Color::Hex(0xece4cf);

// Runs `draw` once, before it returns, and builds a mesh for this object alone. Lambdas passed
// here may therefore capture locals by reference, and may add colliders and children as they draw,
// as Hut and LoadingShed do. A mesh reused from a cache would skip those additions.
void Show(SceneObject& object, const DrawMesh& draw) {
  MeshBuilder mesh;
  draw(mesh);
  object.Add<MeshRenderer>(mesh.Build());
}

/// Panes that the day cycle lights up.
void ShowGlass(SceneObject& object, const std::string& model, const DrawMesh& draw) {
  AddMesh(object, model, draw,
          Cached<Material>("Camp/Glass", [] { return Material::Lit(Color::Hex(0x59626a)); }));
  object.Add<EmitRenderer>().useSharedMaterial = true;
}

// `foot` is the middle of the underside, not the centre: the box is raised by half its height. A
// door 2.2 high with its foot at y 0 gets a collider centred at 1.1.
void Block(SceneObject& object, Vec3 size, Vec3 foot = kZero) {
  object.Add<BoxCollider>(size, foot + kUp * size.y / 2.f);
}

/// Two slopes of boards that meet over z, from the eaves at `half.x` up to the ridge, each with a
/// slab that stops what strikes it.
void PitchedRoof(SceneObject& building, MeshBuilder& mesh, Color color, Vec2 half, float eaves,
                 float ridge) {
  constexpr int kBoards = 9;
  for (const float side : {-1, 1}) {
    // From the ridge to the eaves on this side. For the hut, with half.x 3.8, eaves 2.55 and ridge
    // 4.9, it is (±3.8, -2.35, 0), about 4.47 m long.
    const Vec3 down(side * half.x, eaves - ridge, 0);
    // The child sits halfway down the slope with its x axis turned along it, so a plain box as
    // long as the slope fits. The turn needs a child, since the building itself stands upright.
    building.AddChild("Roof", kUp * ridge + down / 2.f, FromToRotation(kRight, Normalized(down)))
        .Add<BoxCollider>(Vec3(Length(down), 0.2f, 2 * half.y));
  }
  mesh.Mirrored([&] {
    for (int board = 0; board < kBoards; ++board) {
      // Centres the boards so that together they fill -half.y to half.y. With half.y 3.9 the first
      // lies at -3.47 and is 0.87 wide, so its outer edge falls on -3.9.
      const float z = half.y * (2 * (board + 0.5f) / kBoards - 1);
      mesh.Paint(color.Shaded(board % 2 ? 1 : 0.93f))
          .Beam({half.x, eaves, z}, {0, ridge, z}, {0.16f, 2 * half.y / kBoards});
    }
  });
  // Covers the seam where the two slopes meet, and sticks out 0.1 m at both ends.
  mesh.Paint(kDarkWood).Cylinder({0, ridge + 0.04f, -half.y - 0.1f},
                                 {0, ridge + 0.04f, half.y + 0.1f}, 0.13f, 5);
}

// `foot` is the middle of the underside, so a crate is stacked by adding the height of the one
// below it.
void Crate(MeshBuilder& mesh, Vec3 foot, float size, float yaw) {
  mesh.At(foot + kUp * size / 2.f, Euler(0, yaw, 0), [&] {
    mesh.Paint(kPlank).Box(kZero, Vec3(size * 0.94f));
    // The slabs reach from 0.36 to 0.5 of the size above and below the middle, so the crate is
    // exactly `size` high, while the core is a little smaller and lies back behind them.
    for (const float y : {-0.43f, 0.43f})
      mesh.Paint(kLog).Box(kUp * y * size, Vec3(1, 0.14f, 1) * size);
    mesh.Around(kUp, 4, [&] {
      // One diagonal brace a side, centred on the face of the core at 0.47, so that half of it is
      // sunk in.
      mesh.Beam(Vec3(-0.42f, -0.38f, 0.47f) * size, Vec3(0.42f, 0.38f, 0.47f) * size,
                Vec2(0.05f, 0.13f) * size);
    });
  });
}

void Antlers(MeshBuilder& mesh) {
  mesh.Paint(kBone).Cone({0, 0.1f, 0}, {0, -0.3f, 0.08f}, 0.13f, 0.05f, 5);
  mesh.Mirrored([&] {
    mesh.Tube({{0.06f, 0.1f, 0}, {0.42f, 0.25f, 0.1f}, {0.55f, 0.7f, 0.1f}}, 0.045f, 0.015f, 4);
    for (const float x : {0.22f, 0.38f})
      mesh.Cone({x, x * 0.6f, 0.07f}, {x - 0.05f, x * 0.6f + 0.3f, 0.14f}, 0.03f, 0, 4);
  });
}

// The hut, in metres.
constexpr float kHutHalf = 2.9f, kHutFloor = 0.25f, kHutCeiling = 2.75f;
// Heights of the floor and ceiling count from the ground, but the door's height counts from the
// floor: the doorway ends at 0.25 + 2.2 = 2.45 m.
constexpr float kDoorWidth = 1.3f, kDoorHeight = 2.2f;

// Draws the log walls into `mesh` and puts their colliders on `hut`. The colliders are plain boxes
// that leave out the doorway.
void HutWalls(SceneObject& hut, MeshBuilder& mesh) {
  constexpr float kLogWidth = 0.38f, kRadius = 0.22f, kEnd = kHutHalf + 0.4f;
  constexpr float kJamb = kDoorWidth / 2;
  for (int row = 0; row < 7; ++row) {
    const float y = 0.4f + row * kLogWidth;
    // Rows below the top of the doorway stop short of it. The first six, at 0.4 to 2.3 m, start
    // 0.7 m from the middle, with their ends hidden in the jambs; the seventh, at 2.68 m, has no
    // gap, and its mirrored halves meet.
    const float gap = y < kHutFloor + kDoorHeight ? kJamb + 0.05f : 0;
    mesh.Paint(kLog.Shaded(row % 2 ? 1 : 0.9f)).Mirrored([&] {
      mesh.Cylinder({gap, y, kHutHalf}, {kEnd, y, kHutHalf}, kRadius, 6);
      // Side logs lie about half a log higher than those of the front and back, so that they
      // interlock at the corners. A radius of 0.22 against a spacing of 0.38 makes neighbours
      // overlap, which leaves no slits.
      mesh.Cylinder({kHutHalf, y + 0.17f, -kEnd}, {kHutHalf, y + 0.17f, kEnd}, kRadius, 6);
    });
    // The back wall has no opening, so its logs run the full width and stay outside the mirroring.
    mesh.Cylinder({-kEnd, y, -kHutHalf}, {kEnd, y, -kHutHalf}, kRadius, 6);
  }
  mesh.Paint(kDarkWood).Mirrored([&] {
    mesh.Box({kJamb + 0.07f, kHutFloor + kDoorHeight / 2, kHutHalf}, {0.14f, kDoorHeight, 0.52f});
    // Sills, which close the gap under the side walls.
    mesh.Box({kHutHalf, kHutFloor + 0.1f, 0}, {0.3f, 0.2f, 2 * kHutHalf});
  });
  mesh.Box({0, kHutFloor + kDoorHeight + 0.08f, kHutHalf}, {kDoorWidth + 0.5f, 0.16f, 0.54f});

  for (const float side : {-1, 1}) {
    Block(hut, {0.5f, kHutCeiling, 2 * kEnd}, kRight * side * kHutHalf);
    // Reaches from the jamb at 0.65 to the corner at 3.3, which leaves the doorway free for the
    // door's own collider.
    Block(hut, {kEnd - kJamb, kHutCeiling, 0.5f}, {side * (kEnd + kJamb) / 2, 0, kHutHalf});
  }
  Block(hut, {2 * kEnd, kHutCeiling, 0.5f}, -kForward * kHutHalf);
  // Closes the room at the ceiling with one thick block, from 2.75 to 4 m.
  Block(hut, {2 * kHutHalf, 1.25f, 2 * kHutHalf + 0.5f}, kUp * kHutCeiling);
}

/// Runs `draw` at each window, facing out from the middle of the wall.
void AtHutWindows(MeshBuilder& mesh, const std::function<void()>& draw) {
  mesh.Mirrored([&] {
    // With the mirroring this gives two windows in the front wall and one in each side wall, four
    // in all. The side ones are turned by 90 degrees so that z points outwards there too. Frames
    // and panes are both placed through here, so they cannot drift apart.
    mesh.At({1.8f, 1.7f, kHutHalf}, kIdentity, draw);
    mesh.At({kHutHalf, 1.7f, 0}, Euler(0, 90, 0), draw);
  });
}

void Bunk(MeshBuilder& mesh, Color blanket) {
  // Half a turn copies one end board and one rail to the opposite side.
  mesh.Paint(kDarkWood).Around(kUp, 2, [&] {
    mesh.Box({0, 0.4f, 1.05f}, {1, 0.8f, 0.08f}, 0.02f);
    mesh.Box({0.46f, 0.3f, 0}, {0.08f, 0.18f, 2.1f});
  });
  mesh.Paint(kBone).Box(kUp * 0.42f, {0.88f, 0.2f, 2}, 0.04f);
  mesh.Box({0, 0.57f, -0.75f}, {0.6f, 0.14f, 0.38f}, 0.05f);
  mesh.Paint(blanket).Box({0, 0.44f, 0.28f}, {0.94f, 0.24f, 1.42f}, 0.04f);
}

void Stove(MeshBuilder& mesh) {
  mesh.Paint(kStone).Box(kUp * 0.04f, {1.1f, 0.08f, 1.1f}, 0.02f);
  mesh.Paint(kIron).Lathe(
      kZero, kUp, {{0.3f, 0.08f}, {0.24f, 0.2f}, {0.38f, 0.55f}, {0.27f, 0.95f}, {0.34f, 1}}, 8);
  // Measured from the stove's own foot, which stands on the floor at 0.25, so the pipe ends at 3
  // m, hidden in the boards above the ceiling.
  mesh.Cylinder(kUp, kUp * kHutCeiling, 0.09f, 6);
  mesh.Paint(kBanner).Box({0, 0.55f, 0.33f}, {0.24f, 0.18f, 0.1f});
}

void HutInside(SceneObject& hut, MeshBuilder& mesh, Color blanket) {
  constexpr int kBoards = 12;
  constexpr float kBoardWidth = 2 * kHutHalf / kBoards;
  for (int board = 0; board < kBoards; ++board) {
    mesh.Paint(kPlank.Shaded(board % 2 ? 0.9f : 0.8f))
        .Box({(board + 0.5f) * kBoardWidth - kHutHalf, kHutFloor, 0},
             {kBoardWidth, 0.02f, 2 * kHutHalf});
  }
  for (const float z : {-1.6f, 0.f, 1.6f})
    mesh.Paint(kLog).Box({0, kHutCeiling - 0.05f, z}, {2 * kHutHalf, 0.16f, 0.18f});

  // The stove's x and z are repeated by the chimney in Hut; move both together.
  const Vec3 bunk{-2.1f, kHutFloor, -1.5f}, stove{1.5f, kHutFloor, -1.2f};
  mesh.At(bunk, kIdentity, [&] { Bunk(mesh, blanket); });
  Block(hut, {1, 0.55f, 2.2f}, bunk);
  mesh.At(stove, Euler(0, -35, 0), [&] { Stove(mesh); });
  // Upright and not turned with the stove; it is tall enough to include part of the pipe.
  Block(hut, {0.7f, 2, 0.7f}, stove);
  // Three layers of rug, each 0.01 m above the one below and smaller, so that all three show as
  // borders and no two surfaces coincide. The lowest clears the floor boards in the same way.
  mesh.Paint(kBanner.Shaded(0.75f)).Box({-0.2f, kHutFloor + 0.02f, 0}, {1.7f, 0.02f, 2.4f});
  mesh.Paint(kBone).Box({-0.2f, kHutFloor + 0.03f, 0}, {1.2f, 0.02f, 1.9f});
  mesh.Paint(blanket).Box({-0.2f, kHutFloor + 0.04f, 0}, {1, 0.02f, 1.7f});
  mesh.At({-0.2f, 1.8f, 0.3f - kHutHalf}, kIdentity, [&] { Antlers(mesh); });
}

/// Its origin is at the foot of its hinges.
void HutDoor(SceneObject& door) {
  AddMesh(door, "Hut", [](MeshBuilder& mesh) {
    constexpr int kBoards = 5;
    for (int board = 0; board < kBoards; ++board) {
      mesh.Paint(kPlank.Shaded(board % 2 ? 0.78f : 0.88f))
          .Box({(board + 0.5f) * kDoorWidth / kBoards, kDoorHeight / 2, 0},
               {kDoorWidth / kBoards, kDoorHeight, 0.07f});
    }
    for (const float y : {0.4f, kDoorHeight - 0.4f}) {
      mesh.Paint(kDarkWood).Box({kDoorWidth / 2, y, 0}, {kDoorWidth - 0.1f, 0.15f, 0.13f});
      mesh.Paint(kIron).Box({0.22f, y, 0}, {0.44f, 0.06f, 0.15f});
    }
    mesh.Paint(kDarkWood).Beam({0.12f, 0.45f, 0}, {kDoorWidth - 0.12f, kDoorHeight - 0.45f, 0},
                               {0.12f, 0.12f});
    // Deeper than the door is thick, so that one shape gives a knob on both sides. The crossbars
    // and hinges work alike.
    mesh.Paint(kGold).Ellipsoid({kDoorWidth - 0.16f, 1, 0}, {0.055f, 0.055f, 0.13f}, 6, 4);
  });
  // Belongs to the door object and so swings with it. It is shifted by half the width because the
  // origin is at the hinges.
  Block(door, {kDoorWidth, kDoorHeight, 0.12f}, kRight * kDoorWidth / 2.f);
}

}  // namespace

SceneObject& Hut(SceneObject& object, Color roof) {
  // Static, so that lambdas can use it without capturing it.
  static constexpr float kWallTop = kHutCeiling + 0.15f, kRidge = 4.9f;
  Show(object, [&](MeshBuilder& mesh) {
    // The footing's top is level with the floor at 0.25 and its underside is at -0.65, so uneven
    // ground shows no gap beneath the hut.
    const Vec3 footing{2 * kHutHalf + 0.5f, 0.9f, 2 * kHutHalf + 0.5f};
    mesh.Paint(kStone).Box(kUp * (kHutFloor - footing.y / 2), footing);
    Block(object, footing, kUp * (kHutFloor - footing.y));
    HutWalls(object, mesh);
    // The roof's colour is used for the blanket and the rug as well.
    HutInside(object, mesh, roof);
    // The loft: a wedge from the ceiling at 2.75 up to 4.75, which closes both gables and serves
    // as the ceiling. It stays below the roof boards, whose ridge is at 4.9.
    mesh.Paint(kPlank).TaperedBox({0, (kWallTop + kRidge) / 2 - 0.15f, 0},
                                  {2 * kHutHalf + 0.3f, kRidge - kWallTop, 2 * kHutHalf},
                                  {0.05f, 2 * kHutHalf});
    PitchedRoof(object, mesh, roof, {kHutHalf + 0.9f, kHutHalf + 1}, kWallTop - 0.35f, kRidge);
    mesh.Paint(kStone).Box({1.5f, 4.4f, -1.2f}, {0.7f, 1.9f, 0.7f}, 0.05f).Mottle(0.08f);
    mesh.Paint(kPlank).Box({0, 0.05f, kHutHalf + 0.8f}, {2.2f, 0.34f, 1.2f}, 0.03f);
    // Ends at 0.22 like the drawn step, just under the floor at 0.25, so that one can walk in.
    Block(object, {2.2f, 0.22f, 1.2f}, kForward * (kHutHalf + 0.8f));
    AtHutWindows(mesh.Paint(kDarkWood), [&] {
      // Frame, panes and bars are 0.5, 0.54 and 0.6 deep, so each stands out from the one before
      // it on both sides of the wall.
      mesh.Box(kZero, {1.1f, 1.05f, 0.5f});
      mesh.Box(kZero, {0.07f, 0.9f, 0.6f});
      mesh.Box(kZero, {0.9f, 0.07f, 0.6f});
    });
    mesh.At({0, 3.3f, kHutHalf + 0.12f}, kIdentity, [&] { Antlers(mesh); });
  });
  ShowGlass(object.AddChild("Windows"), "Hut", [](MeshBuilder& mesh) {
    AtHutWindows(mesh, [&] { mesh.Box(kZero, {0.88f, 0.84f, 0.54f}); });
  });
  // The hinge is at one jamb, so the closed door spans -0.65 to 0.65 and fills the opening.
  SceneObject& door = object.AddChild("Door", {-kDoorWidth / 2, kHutFloor, kHutHalf - 0.15f});
  HutDoor(door);
  return door;
}

void LooseCrate(SceneObject& object) {
  static constexpr float kSize = 0.55f;
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    // Lowered by half its size to bring the origin to the middle, where the collider is centred
    // too.
    Crate(mesh, -kUp * kSize / 2.f, kSize, 0);
    // Bright handles, which tell it from the crates that stay where they are.
    mesh.Paint(kBanner).Around(kUp, 4, [&] {
      mesh.Torus({0, 0.04f, kSize / 2 + 0.01f}, kForward, 0.09f, 0.02f, 8);
    });
  });
  object.Add<BoxCollider>(Vec3(kSize));
}

void Tent(SceneObject& object, Color cloth) {
  // Tents of one cloth share their mesh, and so a draw call.
  const std::string model = Format("Tent {0} {1} {2}", cloth.r, cloth.g, cloth.b);
  object.Add<MeshRenderer>(CachedMesh(model, [=](MeshBuilder& mesh) {
    for (int panel = 0; panel < 5; ++panel) {
      // Five panels of 0.64 m make a tent from -1.6 to 1.6 in z. The dark entrance is drawn at
      // 1.61, just in front of the cloth, so that the two do not flicker.
      mesh.Paint(cloth.Shaded(panel % 2 ? 0.86f : 0.97f))
          .TaperedBox({0, 0.85f, (panel - 2) * 0.64f}, {3, 2, 0.64f}, {0.06f, 0.64f});
    }
    mesh.Paint(kLog).Cylinder({0, 1.87f, -1.8f}, {0, 1.87f, 1.8f}, 0.05f, 5);
    mesh.Paint(kDarkWood.Shaded(0.6f))
        .Polygon({{0.6f, -0.1f, 1.61f}, {0, 1.55f, 1.61f}, {-0.6f, -0.1f, 1.61f}})
        .AddBacks();
    mesh.Around(kUp, 2, [&] {
      mesh.Paint(kLog).Cylinder({0, -0.1f, 1.66f}, {0, 2.1f, 1.66f}, 0.035f, 4);
      mesh.Paint(kBone).Cylinder({0, 1.95f, 1.66f}, {0.7f, -0.1f, 2.9f}, 0.012f, 3);
    });
  }));
  // Narrower than the 3 m of cloth at the ground, because the sides lean in.
  Block(object, {2.2f, 1.5f, 3.2f});
}

void Supplies(SceneObject& object) {
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    Crate(mesh, kZero, 1, 0);
    Crate(mesh, {1.05f, 0, 0.1f}, 0.85f, 14);
    // Stands at 1 m, the height of the first crate.
    Crate(mesh, {0.3f, 1, 0}, 0.7f, 30);
    const Vec3 barrel(-1.05f, -0.05f, 0.15f);
    mesh.Paint(Color::Hex(0x4f7a5c))
        .Lathe(barrel, kUp, {{0.33f, 0}, {0.42f, 0.35f}, {0.42f, 0.7f}, {0.33f, 1.05f}}, 9);
    // The hoops have a radius of 0.43 against the barrel's 0.42, so that they show.
    for (const float y : {0.33f, 0.68f})
      mesh.Paint(kIron).Cylinder(barrel + kUp * y, barrel + kUp * (y + 0.05f), 0.43f, 9);
  });
  // Covers the row on the ground, up to 1 m.
  Block(object, {2.9f, 1, 1});
}

void Hearth(SceneObject& object) {
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    mesh.Paint(kIron).Cylinder(-kUp * 0.1f, kUp * 0.04f, 0.7f, 9);
    mesh.Paint(kStone)
        .Around(kUp, 9,
                [&] {
                  mesh.Ellipsoid({0, 0.06f, 0.76f}, {0.26f, 0.2f, 0.19f}, 5, 3);
                })
        .Roughen(0.04f)
        .Mottle(0.1f);
    // Five sticks lean inwards to a height of 0.62. Their tips are shifted sideways by 0.05, so
    // they pass each other instead of meeting in a point.
    mesh.Paint(kLog)
        .Around(kUp, 5,
                [&] {
                  mesh.Cylinder({0, 0, 0.48f}, {0.05f, 0.62f, 0.03f}, 0.07f, 5);
                })
        .Mottle(0.12f);
    mesh.Mirrored([&] { mesh.Cylinder({2.3f, 0.16f, -0.7f}, {1.8f, 0.16f, 1.3f}, 0.24f, 7); });
  });
}

SceneObject& LampPost(SceneObject& object) {
  static constexpr Vec3 kLantern{0, 2.75f, 0.75f};
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    mesh.Paint(kDarkWood).Cone(-kUp * 0.3f, kUp * 3.5f, 0.11f, 0.08f, 6);
    mesh.Beam({0, 3.3f, -0.15f}, {0, 3.3f, 0.9f}, Vec2(0.09f));
    mesh.Beam({0, 2.75f, 0}, {0, 3.3f, 0.5f}, Vec2(0.06f));
    // The cap spans 2.95 to 3.27 and so touches the arm above; the plate below ends at 2.56. The
    // glass, drawn round its own origin on the child, fills the space between them.
    mesh.Paint(kIron).Cone(kLantern + kUp * 0.2f, kLantern + kUp * 0.52f, 0.25f, 0, 6);
    mesh.Cylinder(kLantern - kUp * 0.24f, kLantern - kUp * 0.19f, 0.15f, 6);
  });
  object.Add<CapsuleCollider>(0.12f, 3.6f, kUp * 1.6f);
  SceneObject& lantern = object.AddChild("Lantern", kLantern);
  ShowGlass(lantern, "Camp",
            [](MeshBuilder& mesh) { mesh.Cone(-kUp * 0.2f, kUp * 0.2f, 0.13f, 0.19f, 6); });
  return lantern;
}

void Gateway(SceneObject& object) {
  static constexpr float kHalf = 6.5f, kTop = 7, kBeam = 0.22f;
  // The sign hangs from 5.05 to 7.15 m; its lower edge limits what can pass beneath.
  static constexpr Vec3 kSign(0, kTop - 0.9f, 0), kBoard(6.4f, 2.1f, 0.5f);
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    mesh.Paint(kLog).Cylinder({-kHalf - 0.8f, kTop, 0}, {kHalf + 0.8f, kTop, 0}, kBeam, 6);
    mesh.Mirrored([&] {
      mesh.Paint(kLog).Cone({kHalf, -0.5f, 0}, {kHalf, kTop + 2.6f, 0}, 0.3f, 0.12f, 6);
      mesh.Beam({kHalf, kTop - 1.6f, 0}, {kHalf - 1.6f, kTop, 0}, Vec2(0.16f));
      mesh.Paint(kBanner)
          .Polygon(
              {{kHalf, kTop + 2.5f, 0}, {kHalf + 2.2f, kTop + 1.9f, 0.4f}, {kHalf, kTop + 1.3f, 0}})
          .AddBacks();
    });
    // A crate under a falling arrow, between two coins; it reads the same in every language.
    mesh.Paint(kBanner).Box(kSign, kBoard, 0.08f);
    // The signs are 0.6 deep in a board of 0.5, so they stand out on both faces and can be read
    // from either direction.
    mesh.Paint(kWhite).Box(kSign + kUp * 0.5f, {0.4f, 0.7f, 0.6f});
    // Nearly a point at the bottom and 1.2 wide at the top, which makes the arrowhead point down.
    mesh.TaperedBox(kSign - kUp * 0.1f, {0.02f, 0.62f, 0.6f}, {1.2f, 0.6f});
    mesh.Box(kSign - kUp * 0.75f, {1.9f, 0.2f, 0.6f});
    mesh.Mirrored([&] {
      mesh.Paint(kWhite).Box(kSign + Vec3(0.85f, -0.5f, 0), {0.2f, 0.5f, 0.6f});
      mesh.Paint(kGold).Cylinder(kSign + Vec3(2.15f, 0, -0.3f), kSign + Vec3(2.15f, 0, 0.3f), 0.6f,
                                 12);
      // A little longer than the coin, so that the darker disc shows on both of its faces.
      mesh.Paint(kGold.Shaded(0.8f))
          .Cylinder(kSign + Vec3(2.15f, 0, -0.33f), kSign + Vec3(2.15f, 0, 0.33f), 0.38f, 12);
    });
  });
  for (const float x : {-kHalf, kHalf}) object.Add<CapsuleCollider>(0.3f, 8, Vec3(x, 3, 0));
  // The sign and the beam, high over the tallest load.
  object.Add<BoxCollider>(kBoard, kSign);
  object.Add<BoxCollider>(Vec3(2 * kHalf + 1.6f, 2 * kBeam, 2 * kBeam), kUp * kTop);
}

// Calls `ground` only while it runs and keeps no copy. `radius` is the outer edge and must be
// greater than the stripe width of 0.6. Adds no collider, so vehicles roll over it.
void UnloadRing(SceneObject& object, float radius, const std::function<float(Vec2)>& ground) {
  // Even, so that the colours still alternate where the last stripe meets the first.
  static constexpr int kStripes = 48;
  static constexpr float kWidth = 0.6f;  // metres
  static constexpr float kLift = 0.05f;  // above the ground, so that it is never hidden by it
  const auto onGround = [&](float distance, int stripe) {
    // 7.5 degrees a stripe, from the z axis towards x. Neighbours use the same corners, so they
    // follow the ground without gaps; between corners the edges are straight.
    const float angle = Radians(360.f * stripe / kStripes);
    const Vec2 place = distance * Vec2(std::sin(angle), std::cos(angle));
    return Vec3(place.x, ground(place) + kLift, place.y);
  };
  Show(object, [&](MeshBuilder& mesh) {
    for (int stripe = 0; stripe < kStripes; ++stripe) {
      mesh.Paint(stripe % 2 ? kBone : kBanner)
          .Polygon({onGround(radius, stripe), onGround(radius, stripe + 1),
                    onGround(radius - kWidth, stripe + 1), onGround(radius - kWidth, stripe)})
          .AddBacks();
    }
  });
}

void LoadingShed(SceneObject& object, Color roof) {
  // The roof adds its colliders while it is drawn, so this has to run for each shed.
  Show(object, [&](MeshBuilder& mesh) {
    mesh.Paint(kPlank).Box(kUp * 0.1f, {6.4f, 1, 4.4f}, 0.04f);
    mesh.Paint(kLog).Box({0, 2, -1.9f}, {5.8f, 2.9f, 0.15f});
    mesh.Mirrored([&] {
      for (const float z : {-1.9f, 1.9f}) mesh.Cylinder({2.9f, 0.5f, z}, {2.9f, 3.5f, z}, 0.15f, 6);
    });
    mesh.Beam({-3, 3.35f, 1.9f}, {3, 3.35f, 1.9f}, Vec2(0.2f));
    PitchedRoof(object, mesh, roof, {3.7f, 2.7f}, 3.25f, 4.8f);
    mesh.At({0, 3.55f, 2.05f}, kIdentity, [&] { Antlers(mesh); });
    Crate(mesh, {-1.9f, 0.6f, -0.9f}, 1.3f, 5);
    Crate(mesh, {-0.5f, 0.6f, -1}, 1, -12);
    Crate(mesh, {-1.7f, 1.9f, -0.9f}, 0.8f, 25);
    for (int sack = 0; sack < 3; ++sack) {
      // Sacks at x 1.2, 1.7 and 2.2; the middle one is raised by 0.4 to lie on the other two.
      mesh.Paint(kBone.Shaded(0.85f))
          .Ellipsoid({1.2f + sack * 0.5f, 0.9f + sack % 2 * 0.4f, -0.6f}, {0.45f, 0.32f, 0.7f}, 6,
                     4)
          .Mottle(0.06f);
    }
  });
  Block(object, {6.4f, 0.6f, 4.4f});
  // One block for the back wall and the goods. The deck in front of z -0.2 stays open to stand on.
  Block(object, {5.8f, 3.4f, 1.8f}, {0, 0, -1.1f});
}

SceneObject& FallenHunter(SceneObject& object) {
  AddMesh(object, "Camp", [](MeshBuilder& mesh) {
    constexpr Color kCoat = Color::Hex(0xa8452f), kTrousers = Color::Hex(0x55523c);
    const Vec3 hips(0, 0.16f, 0), neck(0.04f, 0.76f, -0.28f),
        skull = neck + Vec3(0.05f, 0.13f, 0.06f);
    mesh.Paint(kStone)
        .Ellipsoid({0, 0.35f, -1.2f}, {1.2f, 1, 0.85f}, 6, 4)
        .Roughen(0.1f)
        .Mottle(0.07f);
    // The widest section, four fifths of the way up at y 0.64, is where the sleeves begin. Change
    // hips or neck and the sleeves have to follow.
    mesh.Paint(kCoat).Loft(
        {{hips, {0.21f, 0.15f}}, {Lerp(hips, neck, 0.8f), {0.25f, 0.15f}}, {neck, Vec2(0.08f)}});
    mesh.Mirrored([&] {
      mesh.Paint(kCoat).Tube(
          {{0.24f, 0.64f, -0.23f}, {0.38f, 0.32f, -0.14f}, {0.46f, 0.08f, 0.12f}}, 0.08f, 0.06f);
      mesh.Paint(kBone).Ellipsoid({0.48f, 0.05f, 0.2f}, {0.05f, 0.03f, 0.09f}, 5, 3);
      mesh.Paint(kTrousers).Tube({{0.1f, 0.14f, 0}, {0.22f, 0.22f, 0.46f}, {0.3f, 0.09f, 0.9f}},
                                 0.11f, 0.07f);
      mesh.Paint(kDarkWood).Box({0.31f, 0.15f, 0.96f}, {0.13f, 0.3f, 0.14f}, 0.03f);
    });
    mesh.Paint(kBone).Ellipsoid(skull, {0.11f, 0.13f, 0.12f}, 7, 5);
    for (const float x : {-0.045f, 0.045f})
      mesh.Paint(kIron).Ellipsoid(skull + Vec3(x, 0, 0.1f), Vec3(0.03f), 5, 3);
    mesh.Paint(kDarkWood).Lathe(skull + kUp * 0.07f, Normalized(Vec3(0.25f, 1, 0)),
                                {{0.24f, 0}, {0.12f, 0.03f}, {0.1f, 0.14f}}, 8);
    mesh.Paint(kLog).Beam({-0.85f, 0, -0.1f}, {-0.75f, 0.6f, -0.38f}, {0.05f, 0.1f});
    // Starts exactly where the wooden stock ends.
    mesh.Paint(kIron).Cylinder({-0.75f, 0.6f, -0.38f}, {-0.65f, 1.2f, -0.66f}, 0.018f, 5);
  });
  // A child of its own, so that the caller can handle the purse without touching the rest.
  SceneObject& purse = object.AddChild("Purse", {0.9f, 0, 0.3f});
  AddMesh(purse, "Camp", [](MeshBuilder& mesh) {
    mesh.Paint(kLog)
        .Lathe(kZero, kUp, {{0.16f, 0}, {0.26f, 0.16f}, {0.14f, 0.36f}, {0.2f, 0.44f}}, 7)
        .Mottle(0.08f);
    mesh.Paint(kGold).Ellipsoid(kUp * 0.44f, {0.17f, 0.08f, 0.17f}, 6, 3);
    mesh.Around(kUp, 5,
                [&] {
                  mesh.Cylinder({0, 0, 0.36f}, {0, 0.05f, 0.37f}, 0.06f, 6);
                })
        .Roughen(0.01f);
  });
  return purse;
}

}  // namespace tarvik::CampModels
