/*
 * Draws each piece of the barn's furniture into the MeshBuilder it is given, out of boxes,
 * cylinders, cones and the like. A colour set with Paint holds for the shapes after it until the
 * next Paint, so the order of the calls matters. Masonry, Crate, Stores and HangTools are shared
 * or split-off parts that the public pieces call. Where chance is used, the stream starts from a
 * constant or from the size, so a piece looks the same whenever it is drawn.
 */
#include "content/art/lodge/furniture.h"

#include "platform/math/random.h"

namespace tarvik::Furniture {
namespace {

constexpr Color kRust = Color::Hex(0xB5402F);
constexpr Color kMoss = Color::Hex(0x4C6B45);
constexpr Color kOchre = Color::Hex(0xDDA13E);
constexpr Color kSlate = Color::Hex(0x466C82);
constexpr Color kBone = Color::Hex(0xEBDFC3);
constexpr Color kSteel = Color::Hex(0xB4BCC0);
constexpr Color kPaints[] = {kRust, kMoss, kOchre, kSlate, kBone};

/// Courses of rough stones that fill a box.
void Masonry(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
  // The height should be a multiple of this, as a course is never cut: 1.2 m gives four. The 0.01
  // taken off below keeps rounding from adding a fifth.
  constexpr float kCourse = 0.3f;
  // The seed comes from the height, so the two jambs of the fireplace get the same stones, while
  // the parts above them differ.
  RandomStream random(static_cast<uint64_t>(size.y * 100));
  for (float y = 0; y < size.y - 0.01f; y += kCourse) {
    for (float x = 0; x < size.x - 0.01f;) {
      float width = random.Float(0.35f, 0.7f);
      // A stone that would leave less than 0.25 m, or stick out, takes all that is left. In a
      // width of 0.7, a stone of 0.5 would leave 0.2 and so becomes 0.7.
      if (size.x - x - width < 0.25f) width = size.x - x;
      const Vec3 middle{x + (width - size.x) / 2, y + kCourse / 2, size.z / 2};
      mesh.Paint(kStone.Shaded(random.Float(0.75f, 1.15f)))
          .Box(foot + middle, {width, kCourse, size.z + random.Float(0, 0.08f)}, 0.03f);
      x += width;
    }
  }
}

void Crate(MeshBuilder& mesh, Vec3 foot, float side, float yaw) {
  // From here on the crate is drawn about its own centre, half a side above `foot`.
  mesh.At(foot + kUp * side / 2.f, Euler(0, yaw, 0), [&] {
    const float half = side / 2;
    mesh.Paint(kPlank.Shaded(1.1f)).Box(kZero, Vec3(side * 0.94f));
    // Each quarter turn draws one corner post, the rails at top and bottom and a diagonal brace.
    // The core is only 0.94 of the side, so the timber stands proud of it.
    mesh.Paint(kPlank.Shaded(0.75f)).Around(kUp, 4, [&] {
      mesh.Box({half - 0.04f, 0, half - 0.04f}, {0.1f, side, 0.1f});
      for (float y : {0.05f - half, half - 0.05f}) {
        mesh.Box({0, y, half - 0.03f}, {side - 0.1f, 0.1f, 0.06f});
      }
      mesh.Beam(Vec3(-0.85f, -0.85f, 0.95f) * half, Vec3(0.85f, 0.85f, 0.95f) * half,
                {0.04f, 0.08f});
    });
  });
}

/// Tins, jars and boxes along a shelf.
void Stores(MeshBuilder& mesh, Vec3 left, float length, RandomStream& random) {
  for (float x = 0.2f; x < length - 0.2f; x += random.Float(0.3f, 0.55f)) {
    const Vec3 foot = left + kRight * x;
    const float height = random.Float(0.16f, 0.38f);
    mesh.Paint(kPaints[random.Int(0, std::size(kPaints))]);
    if (random.Chance(0.5f)) {
      mesh.Box(foot + kUp * height / 2.f, {0.26f, height, 0.3f});
    } else {
      mesh.Cylinder(foot, foot + kUp * height, 0.1f, 7);
      mesh.Paint(kSteel).Cylinder(foot + kUp * height, foot + kUp * (height + 0.03f), 0.08f, 7);
    }
  }
}

void HangTools(MeshBuilder& mesh) {
  for (int i = 0; i < 5; ++i) {
    // The tools hang from one line and grow from 0.3 to 0.58 m, just in front of the board that
    // Workbench has drawn, whose face is at z = 0.06.
    const Vec3 top{-1.3f + i * 0.17f, 2.15f, 0.08f};
    mesh.Paint(kSteel).Beam(top, top - kUp * (0.3f + i * 0.07f), {0.045f, 0.03f});
    mesh.Torus(top, kForward, 0.045f, 0.018f, 6);
  }
  for (float x : {-0.25f, 0.1f}) {
    mesh.Paint(kOchre).Box({x, 1.85f, 0.08f}, {0.05f, 0.6f, 0.04f});
    mesh.Paint(kSteel).Box({x, 2.12f, 0.08f}, {0.24f, 0.1f, 0.08f}, 0.01f);
  }
  mesh.Paint(kSteel).TaperedBox({0.55f, 1.75f, 0.07f}, {0.08f, 0.65f, 0.01f}, {0.2f, 0.01f});
  mesh.Paint(kRust).Box({0.55f, 2.13f, 0.08f}, {0.2f, 0.16f, 0.04f}, 0.015f);
  mesh.Paint(kBone).Torus({1.15f, 1.85f, 0.1f}, kForward, 0.24f, 0.05f, 10);
}

}  // namespace

void Fireplace(MeshBuilder& mesh) {
  // The jambs leave an opening 1.5 m wide and 1.2 m high. The stones above rest on them, each part
  // starting at the height where the one below ends.
  for (float side : {-1.f, 1.f}) Masonry(mesh, {side * 1.1f, 0, 0}, {0.7f, 1.2f, 0.7f});
  Masonry(mesh, kUp * 1.2f, {2.9f, 0.6f, 0.7f});
  Masonry(mesh, kUp * 1.8f, {2.1f, 3.3f, 0.4f});
  // The soot-dark back is 1.6 m wide, so its edges are tucked behind the jambs.
  mesh.Paint(Color::Hex(0x1A1210)).Box({0, 0.6f, 0.1f}, {1.6f, 1.2f, 0.1f});
  mesh.Paint(kStone.Shaded(0.7f)).Box({0, 0.05f, 0.55f}, {3.2f, 0.1f, 1.1f}, 0.03f);
  mesh.Paint(kTimber).Box({0, 1.85f, 0.45f}, {3.2f, 0.16f, 0.85f}, 0.02f);
  mesh.Mirrored([&] { mesh.Cylinder({-0.55f, 0.16f, 0.6f}, {0.45f, 0.26f, 0.35f}, 0.09f, 6); });
}

void Flames(MeshBuilder& mesh) {
  RandomStream random(3);
  for (int i = -3; i <= 3; ++i) {
    const Vec3 foot{i * 0.13f, 0.2f, 0.4f};
    // The flames are tallest in the middle, 0.7 to 0.9 m, and fall to between 0.31 and 0.51 m at
    // the sides.
    const Vec3 rise{random.Float(-0.08f, 0.08f), random.Float(0.7f, 0.9f) - std::abs(i) * 0.13f, 0};
    mesh.Paint(Color::Hex(0xFF7A21)).Cone(foot, foot + rise, 0.14f, 0, 5);
    // Moved forward by the radius of the outer flame, or the yellow one would be hidden inside it.
    const Vec3 front = foot + kForward * 0.14f;
    mesh.Paint(Color::Hex(0xFFD84E)).Cone(front, front + rise * 0.55f, 0.09f, 0, 5);
  }
}

void Woodpile(MeshBuilder& mesh) {
  constexpr int kRows = 4;
  constexpr float kRadius = 0.12f;
  for (int row = 0; row < kRows; ++row) {
    // The rows hold 5, 4, 3 and 2 logs. Adding `row` to the place shifts each row by one radius,
    // so that its logs lie in the hollows of the row below.
    for (int i = 0; i <= kRows - row; ++i) {
      const Vec3 back{(2 * i + row - kRows) * kRadius, kRadius + row * 0.2f, 0.1f};
      mesh.Paint(kTimber).Cylinder(back, back + kForward * 0.6f, kRadius, 6);
      mesh.Paint(Color::Hex(0xD9B27A))
          .Cylinder(back + kForward * 0.6f, back + kForward * 0.61f, kRadius * 0.8f, 6);
    }
  }
}

void Armchair(MeshBuilder& mesh) {
  mesh.Paint(kRust.Shaded(0.8f)).Box({0, 0.3f, 0.45f}, {0.85f, 0.36f, 0.85f}, 0.06f);
  mesh.TaperedBox({0, 0.75f, 0.12f}, {0.85f, 0.8f, 0.25f}, {0.8f, 0.18f}, {0, -0.08f}, 0.06f);
  mesh.Mirrored([&] {
    mesh.Box({0.45f, 0.45f, 0.45f}, {0.2f, 0.55f, 0.85f}, 0.07f);
    for (float z : {0.12f, 0.78f})
      mesh.Paint(kTimber).Box({0.42f, 0.09f, z}, {0.08f, 0.18f, 0.08f});
  });
}

void Workbench(MeshBuilder& mesh) {
  mesh.Paint(kPlank.Shaded(1.15f)).Box({0, 0.95f, 0.45f}, {3.2f, 0.12f, 0.9f}, 0.02f);
  mesh.Paint(kTimber).Box({0, 0.25f, 0.42f}, {3, 0.05f, 0.7f});
  mesh.Mirrored([&] {
    for (float z : {0.1f, 0.78f}) mesh.Box({1.45f, 0.45f, z}, {0.13f, 0.9f, 0.13f});
  });
  mesh.Paint(kMoss.Shaded(0.8f)).Box({0, 1.8f, 0.03f}, {3.1f, 1.15f, 0.06f}, 0.015f);
  HangTools(mesh);
  mesh.Paint(kSlate).Box({1.25f, 1.12f, 0.75f}, {0.22f, 0.22f, 0.36f}, 0.04f);
  mesh.Paint(kSteel).Cylinder({1.25f, 0.95f, 0.97f}, {1.25f, 1.25f, 0.97f}, 0.015f, 5);
  RandomStream random(5);
  // The top of the bench is at 1.01 m. Only its left half is filled, as the vice stands on the
  // right.
  Stores(mesh, {-1.5f, 1.01f, 0.3f}, 1.5f, random);
  Stores(mesh, {-1.4f, 0.28f, 0.5f}, 2.8f, random);
}

void ToolChest(MeshBuilder& mesh) {
  mesh.Paint(kRust).Box({0, 0.68f, 0.35f}, {0.95f, 1.1f, 0.6f}, 0.03f);
  for (int drawer = 0; drawer < 5; ++drawer) {
    mesh.Paint(kSteel).Box({0, 0.3f + drawer * 0.2f, 0.66f}, {0.7f, 0.035f, 0.04f});
  }
  mesh.Paint(kIron).Mirrored([&] {
    mesh.Cylinder({0.33f, 0.08f, 0.55f}, {0.4f, 0.08f, 0.55f}, 0.08f);
  });
}

// The tallest goods, 0.41 m with their lid, fit below the next board, 0.55 m further up.
void Shelves(MeshBuilder& mesh) {
  constexpr float kWidth = 2.2f;
  mesh.Paint(kTimber).Mirrored([&] { mesh.Box({kWidth / 2, 1.25f, 0.28f}, {0.08f, 2.5f, 0.5f}); });
  RandomStream random(8);
  for (float y = 0.2f; y < 2.4f; y += 0.55f) {
    mesh.Paint(kPlank).Box({0, y, 0.28f}, {kWidth, 0.06f, 0.5f});
    Stores(mesh, {-kWidth / 2, y + 0.03f, 0.3f}, kWidth, random);
  }
}

void GunRack(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Box({0, 0.42f, 0.28f}, {2.3f, 0.84f, 0.56f}, 0.02f);
  mesh.Box({0, 3, 0.14f}, {2.4f, 0.12f, 0.3f}, 0.02f);
  mesh.Paint(Color::Hex(0xB9A57E)).Box({0, 1.9f, 0.03f}, {2.1f, 2.15f, 0.06f});
  mesh.Mirrored([&] {
    mesh.Paint(kTimber).Box({1.1f, 1.9f, 0.1f}, {0.1f, 2.15f, 0.2f});
    mesh.Paint(kPlank).Box({0.55f, 0.42f, 0.57f}, {0.95f, 0.62f, 0.03f}, 0.01f);
    mesh.Paint(kOchre).Ellipsoid({0.16f, 0.45f, 0.6f}, Vec3(0.035f), 5, 3);
    for (int gun = 0; gun < 5; ++gun) {
      // BuildBarn's armoury hangs the guns by the same two constants. The fifth peg is at 1.2 + 4
      // * 0.36 = 2.64 m, below the top board at 2.94.
      mesh.Box({0.3f, kRackFoot + gun * kRackStep, 0.12f}, {0.03f, 0.03f, 0.14f});
    }
  });
}

void Antlers(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Cylinder(kZero, kForward * 0.06f, 0.3f, 7);
  mesh.Paint(kBone).Cone({0, 0.1f, 0.12f}, {0, -0.28f, 0.22f}, 0.13f, 0.05f, 6);
  mesh.Mirrored([&] {
    const std::vector<Vec3> beam = {
        {0.06f, 0.1f, 0.14f}, {0.3f, 0.22f, 0.2f}, {0.58f, 0.46f, 0.26f}, {0.62f, 0.9f, 0.34f}};
    mesh.Tube(beam, 0.045f, 0.015f, 5);
    // The prongs start at points on the straight lines between the beam's points, so they grow out
    // of the tube and not beside it.
    for (const Vec3& fork : {beam[1], Lerp(beam[1], beam[2], 0.6f), Lerp(beam[2], beam[3], 0.2f)}) {
      mesh.Cone(fork, fork + Vec3(-0.12f, 0.34f, 0.1f), 0.03f, 0, 4);
    }
  });
}

void WallMap(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Box(kZero, {1.7f, 1.2f, 0.08f}, 0.02f);
  mesh.Paint(kBone).Box(kZero, {1.55f, 1.05f, 0.1f});
  RandomStream random(2);
  for (int patch = 0; patch < 12; ++patch) {
    const Vec3 place{random.Float(-0.55f, 0.55f), random.Float(-0.3f, 0.3f), 0.05f};
    // The last three are pins, small and red. Of the nine patches before them, 0, 4 and 8 are blue
    // and the others green.
    const bool isPin = patch >= 9;
    mesh.Paint(isPin       ? kRust
               : patch % 4 ? kMoss.Shaded(1.4f)
                           : kSlate.Shaded(1.3f))
        .Cylinder(place, place + kForward * (0.004f * (patch + 1)), isPin ? 0.04f : 0.2f, 6);
  }
}

void Target(MeshBuilder& mesh) {
  for (int ring = 1; ring <= 5; ++ring) {
    // Each smaller disc is also thicker, so it shows in front of the larger ones as a ring. Odd
    // rings are red, both the rim and the centre.
    mesh.Paint(ring % 2 ? kRust : kBone)
        .Cylinder(kZero, kForward * (0.03f + ring * 0.01f), 0.55f - ring * 0.095f, 14);
  }
}

void Crates(MeshBuilder& mesh) {
  Crate(mesh, {-0.45f, 0, 0}, 0.8f, 4);
  Crate(mesh, {0.42f, 0, 0.08f}, 0.7f, -12);
  // Stands on the first crate, whose side is 0.8 m.
  Crate(mesh, {-0.35f, 0.8f, 0}, 0.55f, 25);
}

void Drums(MeshBuilder& mesh) {
  // Only the first entry has to spell out std::pair, as the list takes its type from it.
  for (const auto& [foot, paint] :
       {std::pair{Vec3(-0.34f, 0, 0), kSlate}, {{0.34f, 0, 0.1f}, kOchre}}) {
    mesh.Paint(paint).Cylinder(foot, foot + kUp * 0.92f, 0.3f, 10);
    for (float y : {0.03f, 0.32f, 0.62f, 0.91f}) {
      mesh.Paint(paint.Shaded(0.75f)).Torus(foot + kUp * y, kUp, 0.3f, 0.02f, 10);
    }
  }
}

void Tyres(MeshBuilder& mesh) {
  mesh.Paint(kIron);
  for (int i = 0; i < 3; ++i)
    mesh.Torus({i % 2 * 0.06f, 0.12f + i * 0.23f, 0}, kUp, 0.3f, 0.13f, 10);
  // This one leans against the stack. Tilted like this, the tyre reaches 0.41 m below its centre,
  // so it just meets the floor.
  mesh.Torus({0.66f, 0.41f, 0.1f}, Normalized(Vec3(1, 0.35f, 0.3f)), 0.3f, 0.13f, 10);
}

void Rug(MeshBuilder& mesh) {
  const Color bands[] = {kRust.Shaded(0.75f), kBone, kMoss, kOchre, kRust};
  for (int band = 0; band < std::ssize(bands); ++band) {
    // The radii shrink from 1.25 to 0.37 m while each band rises 3 mm above the last, which keeps
    // the inner ones in sight.
    mesh.Paint(bands[band])
        .Cylinder(kZero, kUp * (0.012f + band * 0.003f), 1.25f - band * band * 0.03f - band * 0.1f,
                  12);
  }
}

void Plinth(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Box(kUp * kPlinthHeight / 2.f, {2.4f, kPlinthHeight, 1.1f}, 0.04f);
  mesh.Paint(kMoss).Box(kUp * kPlinthHeight, {2.25f, 0.03f, 0.95f});
}

}  // namespace tarvik::Furniture
