/*
 * Builds the meshes of trees, bushes, stones and ground cover. Each public function returns
 * Details, a list that pairs a mesh with the distance in metres up to which it is used, finest
 * first. Most shapes are drawn through Model, which runs a drawing function on a fresh
 * MeshBuilder; Grass and Flowers fill a Mesh by hand through AddBlade, because they need their own
 * normals. Trunks and stems start below y = 0, so that no gap shows where the ground slopes.
 */
#include "content/art/nature/plants.h"

#include <array>

#include "platform/math/random.h"
#include "platform/render/mesh_builder.h"

namespace tarvik::Plants {
namespace {

constexpr Color kBark = Color::Hex(0x7a573b);
constexpr Color kBirchBark = Color::Hex(0xe2dccb);

// Metres up to which a tree's levels of detail are used.
constexpr float kNear = 55, kMiddle = 170, kFar = 520;
constexpr float kPatchRadius = 2.4f;  ///< metres, of grass and flowers

// Runs `draw` before it returns, so a drawing function may capture the caller's locals by
// reference, as those in Birch do.
std::shared_ptr<Mesh> Model(const std::function<void(MeshBuilder&)>& draw) {
  MeshBuilder mesh;
  draw(mesh);
  return mesh.Build();
}

/// A cone without its base, for things that are never seen from below.
void Spire(MeshBuilder& mesh, float bottom, float top, float radius, int sides) {
  // One side is the triangle from this corner to the same corner turned by one step, up to the
  // tip. With five sides the step is 72 degrees.
  const Vec3 corner(0, bottom, radius);
  mesh.Around(kUp, sides, [&] {
    mesh.Polygon({corner, AngleAxis(360.f / sides, kUp) * corner, kUp * top});
  });
}

/// It faces up like the ground, so that it takes the same light and melts into it at the root.
void AddBlade(Mesh& mesh, const Mat4& place, const std::array<Vec3, 3>& corners, Color base,
              Color tip) {
  for (int i = 0; i < 3; ++i) {
    // The index is taken before the vertex is added, so it is that vertex's own number. Blades
    // share no vertices.
    mesh.indices.push_back(mesh.vertices.size());
    // The first two corners are the foot and the third is the tip. `place` moves the corners, but
    // the normal stays straight up.
    mesh.vertices.push_back({MultiplyPoint(place, corners[i]), kUp, i < 2 ? base : tip});
  }
}

}  // namespace

Details Spruce(Color needles, Color tips) {
  const auto fine = Model([=](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBark), -0.6f, 9, 0.36f, 6);
    for (int tier = 0; tier < 5; ++tier) {
      // A tier starts below the tip of the one before it, so no trunk shows between: the first
      // spans 2.1 to 5.4 m and the second starts at 3.75.
      const float bottom = 2.1f + tier * 1.65f;
      const float top = bottom + 3.3f - tier * 0.12f, radius = 2.7f - tier * 0.42f;
      const float shade = 0.88f + tier * 0.05f;
      mesh.Loft({{kUp * bottom, Vec2(radius), {}, needles.Shaded(shade)},
                 {kUp * Lerp(bottom, top, 0.24f), Vec2(radius * 0.76f), {}, tips.Shaded(shade)},
                 {kUp * top, Vec2(0)}},
                7)
          .Turn(Euler(0, tier * 26, 0))
          .Roughen(0.15f, tier)
          .Mottle(0.05f, tier);
    }
  });
  const auto middling = Model([=](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBark), -0.6f, 7, 0.42f, 3);
    for (int tier = 0; tier < 3; ++tier) {
      const float bottom = 2.1f + tier * 2.7f, top = 7.3f + tier * 2.1f,
                  radius = 2.8f - tier * 0.7f;
      Spire(mesh.Paint(needles.Shaded(0.9f + tier * 0.08f)), bottom, top, radius, 5);
      // The second cone starts 0.28 up, where the first has 0.72 of its radius; at 0.78 it lies
      // just outside and shows. With a single colour it would add nothing, so it is left out.
      if (tips != needles)
        Spire(mesh.Paint(tips), Lerp(bottom, top, 0.28f), top + 0.2f, radius * 0.78f, 5);
    }
  });
  const auto coarse = Model([=](MeshBuilder& mesh) {
    // One cone with no trunk, as tall as the finer levels at 11.5 m, so that the outline hardly
    // jumps when the levels change. The blended colour stands in for the separate tips.
    Spire(mesh.Paint(Lerp(needles, tips, 0.25f)), 0.6f, 11.5f, 2.9f, 5);
  });
  return {{fine, kNear}, {middling, kMiddle}, {coarse, kFar}};
}

Details Birch(Color leaves) {
  struct Clump {
    Vec3 center;
    float radius, shade;
  };
  static constexpr Clump kCrown[] = {{{0, 7, 0}, 1.9f, 1.06f},
                                     {{1.5f, 5.3f, 0.5f}, 1.6f, 0.96f},
                                     {{-1.3f, 5.5f, 0.9f}, 1.5f, 1},
                                     {{-0.2f, 5, -1.5f}, 1.5f, 0.92f}};
  // The fine and middling levels share the clumps and differ in the number of faces, so the crown
  // keeps its shape from one to the other.
  const auto crown = [=](MeshBuilder& mesh, int sides, int bands) {
    for (const Clump& clump : kCrown) {
      mesh.Paint(leaves.Shaded(clump.shade))
          .Ellipsoid(clump.center, Vec3(1, 0.9f, 1) * clump.radius, sides, bands)
          .Turn(Euler(25, 0, 20), clump.center)
          .Roughen(0.2f)
          .Mottle(0.06f);
    }
  };
  const auto fine = Model([&](MeshBuilder& mesh) {
    mesh.Paint(kBirchBark).Tube({{0, -0.6f, 0}, {0.12f, 2.2f, 0}, {0, 6, 0.1f}}, 0.26f, 0.11f, 5);
    // The branches end at the centres of the clumps, inside the leaves, so their tips need no
    // finish.
    for (const Clump& clump : kCrown) mesh.Cone({0.1f, 2.6f, 0}, clump.center, 0.11f, 0, 3);
    crown(mesh, 7, 5);
  });
  const auto middling = Model([&](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBirchBark), -0.6f, 8, 0.32f, 3);
    crown(mesh, 5, 3);
  });
  const auto coarse = Model([&](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBirchBark), -0.6f, 8, 0.32f, 3);
    // One ball stands for the four clumps, centred 6 m up.
    mesh.Paint(leaves).Ellipsoid(kUp * 6.f, Vec3(2.7f), 5, 3).Turn(Euler(25, 0, 20), kUp * 6.f);
  });
  return {{fine, kNear}, {middling, kMiddle}, {coarse, kFar}};
}

Details Acacia(Color leaves) {
  struct Canopy {
    Vec3 center;
    float radius;
  };
  static constexpr Canopy kCanopies[] = {
      {{0.3f, 7, 0.2f}, 3.5f}, {{-2.7f, 5.9f, 0.9f}, 2.5f}, {{2.6f, 5.6f, -1.6f}, 2.3f}};
  const auto model = [=](int sides, int branchSides) {
    return Model([=](MeshBuilder& mesh) {
      const Vec3 fork(0.25f, 2.7f, 0);
      mesh.Paint(kBark).Cone(-kUp * 0.6f, fork, 0.4f, 0.27f, branchSides);
      for (const Canopy& canopy : kCanopies) {
        // Starts 0.2 m below the fork, sunk into the trunk, so that the joint is closed.
        mesh.Paint(kBark).Cone(fork - kUp * 0.2f, canopy.center, 0.22f, 0.07f, branchSides);
        mesh.Paint(leaves)
            .Lathe(canopy.center, kUp,
                   {{0, -0.35f}, {canopy.radius, 0.1f}, {canopy.radius * 0.62f, 0.8f}, {0, 1}},
                   sides)
            .Roughen(0.2f)
            .Mottle(0.06f);
      }
    });
  };
  const auto coarse = Model([=](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBark), -0.6f, 8, 0.5f, 3);
    mesh.Paint(leaves).Lathe(kUp * 6.3f, kUp, {{0, -0.7f}, {4.7f, 0}, {0, 1.6f}}, 6);
  });
  // The levels reach further than those of the other trees: 82.5, 238 and 780 m.
  return {{model(8, 5), kNear * 1.5f}, {model(5, 3), kMiddle * 1.4f}, {coarse, kFar * 1.5f}};
}

Details Baobab() {
  const auto model = [](int sides, int twigSides) {
    return Model([=](MeshBuilder& mesh) {
      constexpr Color kHide = Color::Hex(0xa08468);
      mesh.Paint(kHide)
          .Lathe(kZero, kUp, {{1.8f, -0.8f}, {1.45f, 1.2f}, {1.5f, 4}, {1.05f, 7}, {0.6f, 8}},
                 sides)
          .Mottle(0.05f);
      for (int branch = 0; branch < 6; ++branch) {
        // Six steps of 62 degrees end at 310, which leaves a gap of 50 and keeps the ring from
        // being quite even.
        const Quat turn = Euler(0, branch * 62, 0);
        // The higher a branch ends, the less it reaches out: 9.6 m up and 4.2 out, 10.4 and 3.1,
        // 11.2 and 2.
        const Vec3 tip = turn * Vec3(0, 9.6f + branch % 3 * 0.8f, 4.2f - branch % 3 * 1.1f);
        mesh.Paint(kHide).Tube({kUp * 6.6f, turn * Vec3(0, 8.4f, 1.9f), tip}, 0.6f, 0.14f,
                               twigSides);
        mesh.Paint(Color::Hex(0x86983f))
            .Ellipsoid(tip + kUp * 0.3f, {1.7f, 0.75f, 1.7f}, twigSides + 1, 3)
            .Roughen(0.2f)
            .Mottle(0.07f);
      }
    });
  };
  // There is no coarse level; the second mesh serves from 110 m up to 780.
  return {{model(9, 5), kNear * 2}, {model(6, 3), kFar * 1.5f}};
}

Details Bush(Color leaves) {
  const auto mesh = Model([=](MeshBuilder& mesh) {
    mesh.Paint(leaves).Ellipsoid({0, 0.45f, 0}, {1, 0.8f, 1}, 6, 4);
    mesh.Ellipsoid({0.8f, 0.25f, 0.3f}, {0.7f, 0.55f, 0.7f}, 5, 3);
    // All() makes the roughening and mottling cover both balls and not just the last one drawn.
    mesh.All().Roughen(0.13f).Mottle(0.08f);
  });
  return {{mesh, 130}};
}

Details Fern(Color leaves) {
  const auto mesh = Model([=](MeshBuilder& mesh) {
    mesh.Paint(leaves)
        .Around(kUp, 7,
                [&] {
                  const Vec3 left(-0.16f, 0.52f, 0.45f), right(0.16f, 0.52f, 0.45f);
                  // A frond rises from the root to 0.52 m and then droops to its point at 0.42.
                  // The rising part has backs, so it can be seen from both sides.
                  mesh.Polygon({-kUp * 0.1f, left, right}).AddBacks();
                  mesh.Polygon({left, {0, 0.42f, 1.05f}, right});
                })
        .Roughen(0.07f)
        .Mottle(0.1f);
  });
  return {{mesh, 50}};
}

Details Reeds(Color stalks) {
  const auto mesh = Model([=](MeshBuilder& mesh) {
    RandomStream random(5);
    for (int i = 0; i < 9; ++i) {
      const Vec2 foot = random.InsideCircle() * 0.8f;
      const float height = random.Float(1.2f, 2);
      mesh.At({foot.x, 0, foot.y}, Euler(random.Float(0, 12), random.Float(0, 360), 0), [&] {
        Spire(mesh.Paint(stalks.Shaded(random.Float(0.85f, 1.15f))), -0.2f, height, 0.05f, 3);
        // Stalks 0, 3 and 6 carry a brown head. It is thicker than the stalk at that height and
        // leaves the last 0.18 m of the tip bare.
        if (i % 3 == 0)
          mesh.Paint(kBark).Cylinder(kUp * (height - 0.45f), kUp * (height - 0.18f), 0.045f, 3);
      });
    }
  });
  return {{mesh, 110}};
}

Details Boulder(Color stone, Color top) {
  const auto mesh = Model([=](MeshBuilder& mesh) {
    mesh.Ellipsoid({0, 0.2f, 0}, {1.1f, 0.8f, 0.85f}, 6, 4)
        .Roughen(0.2f)
        .Paint([=](const MeshBuilder::Face& face) { return face.normal.y > 0.8f ? top : stone; })
        .Mottle(0.06f);
  });
  return {{mesh, 210}};
}

Details TermiteMound() {
  const auto mesh = Model([](MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0xb9764a))
        .Lathe(kZero, kUp, {{1, -0.3f}, {0.55f, 0.8f}, {0.33f, 1.9f}, {0.1f, 2.5f}}, 5);
    mesh.Cone({0.5f, 0, 0.2f}, {0.62f, 1.4f, 0.2f}, 0.5f, 0.1f, 5);
    mesh.All().Roughen(0.08f).Mottle(0.06f);
  });
  return {{mesh, 150}};
}

Details Grass() {
  // Both levels start from the same seed and draw in the same order, so the 12 tufts of the far
  // patch are the first 12 of the near one. Tufts only vanish with distance; none moves.
  const auto patch = [](int tufts) {
    auto mesh = std::make_shared<Mesh>();
    RandomStream random(3);
    for (int tuft = 0; tuft < tufts; ++tuft) {
      const Vec2 root = random.InsideCircle() * kPatchRadius;
      for (int blade = 0; blade < 4; ++blade) {
        // The four blades of a tuft face a quarter turn apart, give or take 35 degrees, and lean
        // outwards, as the tip lies 0.13 m beyond the foot.
        const Quat turn = Euler(0, blade * 90 + random.Float(-35, 35), 0);
        const float out = random.Float(0.02f, 0.12f);
        const Vec3 tip(random.Float(-0.08f, 0.08f), random.Float(0.22f, 0.46f), out + 0.13f);
        AddBlade(*mesh, Compose({root.x, 0, root.y}, turn),
                 {{{-0.04f, -0.06f, out}, {0.04f, -0.06f, out}, tip}}, kWhite.Shaded(0.82f),
                 kWhite.Shaded(1.3f));
      }
    }
    return mesh;
  };
  return {{patch(30), 22}, {patch(12), 48}};
}

Details Flowers() {
  auto mesh = std::make_shared<Mesh>();
  RandomStream random(4);
  for (int flower = 0; flower < 7; ++flower) {
    const Vec2 root = random.InsideCircle() * kPatchRadius * 0.6f;
    const float height = random.Float(0.25f, 0.42f);
    // The origin of `place` is the flower's head and not its root, so the stalk runs down from it
    // by `height`.
    const Mat4 place = Compose({root.x, height, root.y}, Euler(0, random.Float(0, 360), 0));
    AddBlade(*mesh, place, {{{-0.012f, -height, 0}, {0.012f, -height, 0}, kZero}},
             Color::Hex(0x5a823d), Color::Hex(0x7aa349));
    for (const float yaw : {0, 120, 240}) {
      // Here the tip is the heart of the flower, a little below the rim, so each petal shades from
      // white at its edge to yellow in the middle.
      AddBlade(*mesh, place * Compose(kZero, Euler(0, yaw, 0)),
               {{{-0.04f, 0.04f, 0.05f}, {0.04f, 0.04f, 0.05f}, -kUp * 0.02f}}, kWhite, kYellow);
    }
  }
  return {{mesh, 34}};
}

}  // namespace tarvik::Plants
