#include "content/art/nature/plants.h"

#include <cmath>

#include "platform/math/random.h"
#include "platform/render/mesh_builder.h"

namespace tarvik::Plants {
namespace {

constexpr Color kBark = Color::Hex(0x7a573b);
constexpr Color kBirchBark = Color::Hex(0xe2dccb);
constexpr Color kNeedles = Color::Hex(0x3f7d4e);
constexpr Color kBushLeaves = Color::Hex(0x659742);
constexpr Color kStone = Color::Hex(0x97948a);

// Metres up to which a tree's levels of detail are used.
constexpr float kNear = 55, kMiddle = 170, kFar = 480;

std::shared_ptr<Mesh> Model(const std::function<void(MeshBuilder&)>& draw) {
  MeshBuilder mesh;
  draw(mesh);
  return mesh.Build();
}

/// A cone without its base, for things that are never seen from below.
void Spire(MeshBuilder& mesh, float bottom, float top, float radius, int sides) {
  const Vec3 corner(0, bottom, radius);
  mesh.Around(kUp, sides, [&] {
    mesh.Polygon({corner, AngleAxis(360.f / sides, kUp) * corner, kUp * top});
  });
}

}  // namespace

Details Spruce() {
  const auto fine = Model([](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBark), -0.6f, 9, 0.36f, 6);
    for (int tier = 0; tier < 5; ++tier) {
      const float bottom = 2.1f + tier * 1.65f;
      mesh.Paint(kNeedles.Shaded(0.88f + tier * 0.06f))
          .Cone(kUp * bottom, kUp * (bottom + 3.3f - tier * 0.12f), 2.7f - tier * 0.42f, 0, 7)
          .Turn(Euler(0, tier * 26, 0))
          .Roughen(0.17f, tier)
          .Mottle(0.06f, tier);
    }
  });
  const auto middling = Model([](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBark), -0.6f, 7, 0.42f, 3);
    for (int tier = 0; tier < 3; ++tier) {
      mesh.Paint(kNeedles.Shaded(0.9f + tier * 0.1f));
      Spire(mesh, 2.1f + tier * 2.7f, 7.3f + tier * 2.1f, 2.8f - tier * 0.7f, 5);
    }
  });
  const auto coarse =
      Model([](MeshBuilder& mesh) { Spire(mesh.Paint(kNeedles), 0.6f, 11.5f, 2.9f, 5); });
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
    for (const Clump& clump : kCrown) mesh.Cone({0.1f, 2.6f, 0}, clump.center, 0.11f, 0, 3);
    crown(mesh, 7, 5);
  });
  const auto middling = Model([&](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBirchBark), -0.6f, 8, 0.32f, 3);
    crown(mesh, 5, 3);
  });
  const auto coarse = Model([&](MeshBuilder& mesh) {
    Spire(mesh.Paint(kBirchBark), -0.6f, 8, 0.32f, 3);
    mesh.Paint(leaves).Ellipsoid(kUp * 6.f, Vec3(2.7f), 5, 3).Turn(Euler(25, 0, 20), kUp * 6.f);
  });
  return {{fine, kNear}, {middling, kMiddle}, {coarse, kFar}};
}

Details Bush() {
  const auto mesh = Model([](MeshBuilder& mesh) {
    mesh.Paint(kBushLeaves).Ellipsoid({0, 0.45f, 0}, {1, 0.8f, 1}, 6, 4);
    mesh.Ellipsoid({0.8f, 0.25f, 0.3f}, {0.7f, 0.55f, 0.7f}, 5, 3);
    mesh.All().Roughen(0.13f).Mottle(0.08f);
  });
  return {{mesh, 110}};
}

Details Boulder() {
  const auto mesh = Model([](MeshBuilder& mesh) {
    mesh.Paint(kStone)
        .Ellipsoid({0, 0.2f, 0}, {1.1f, 0.8f, 0.85f}, 6, 4)
        .Roughen(0.2f)
        .Mottle(0.06f);
  });
  return {{mesh, 160}};
}

Details Grass() {
  auto tuft = std::make_shared<Mesh>();
  RandomStream random(3);
  for (int blade = 0; blade < 5; ++blade) {
    const Quat turn = Euler(0, blade * 72 + random.Float(-20, 20), 0);
    const float out = random.Float(0.04f, 0.2f);
    const Vec3 tip(random.Float(-0.1f, 0.1f), random.Float(0.28f, 0.55f), out + 0.16f);
    // Blades face up like the ground, so that they take its light and melt into it at the root.
    for (const auto& [point, shade] : {std::pair{Vec3(-0.045f, -0.05f, out), 0.85f},
                                       {Vec3(0.045f, -0.05f, out), 0.85f},
                                       {tip, 1.3f}}) {
      tuft->indices.push_back(tuft->vertices.size());
      tuft->vertices.push_back({turn * point, kUp, kWhite.Shaded(shade)});
    }
  }
  return {{tuft, 42}};
}

}  // namespace tarvik::Plants
