/*
 * Models the supplies that lie by the track and the beacon that marks them. Crate and bag are
 * built around their object's origin and share one faintly glowing material, while the beacon
 * stands upward from the ground in an additive material of its own colour. Each Add function hands
 * a mesh builder and a material to AddMesh, and the materials are cached by name.
 */
#include "content/art/guns/supply_models.h"

#include <cmath>

#include "content/art/art_cache.h"
#include "platform/core/format.h"
#include "platform/render/material.h"

namespace tarvik {
namespace {

constexpr Color kOlive = Color::Hex(0x5c7040);
constexpr Color kIron = Color::Hex(0x3a3f3c);
constexpr Color kBrass = Color::Hex(0xe3b04b);
constexpr Color kCopper = Color::Hex(0xc8693a);
constexpr Color kGold = Color::Hex(0xffcb3d);
constexpr Color kSacking = Color::Hex(0xb88a52);
constexpr Color kCord = Color::Hex(0x9c3226);

std::shared_ptr<Material> Gleaming() {
  return Cached<Material>("Supplies", [] {
    const auto material = Material::Lit();
    material->SetColor(Material::kEmission, Color::Hex(0x1e190f));
    return material;
  });
}

void Cartridge(MeshBuilder& mesh, Vec3 base) {
  // The bullet starts where the case ends, at 0.235, and is 0.001 thinner, so it seems to sit in
  // the neck.
  mesh.Paint(kBrass).Lathe(base, kUp, {{0.042f, 0}, {0.042f, 0.2f}, {0.028f, 0.235f}}, 6);
  mesh.Paint(kCopper).Lathe(base, kUp, {{0.027f, 0.235f}, {0.023f, 0.29f}, {0.003f, 0.35f}}, 6);
}

void Crate(MeshBuilder& mesh) {
  mesh.Paint(kOlive).Box({0, -0.1f, 0}, {0.64f, 0.32f, 0.3f}, 0.02f).Mottle(0.06f);
  // Label and bands are deeper than the box's 0.3, so that they stand out from its faces instead
  // of sharing them.
  mesh.Paint(kBrass).Box({0, -0.1f, 0}, {0.3f, 0.07f, 0.306f});
  mesh.Paint(kOlive.Shaded(0.7f)).Box({0, 0.05f, 0}, {0.67f, 0.04f, 0.33f}, 0.01f);
  mesh.Mirrored([&] {
    mesh.Paint(kIron).Box({0.23f, -0.1f, 0}, {0.045f, 0.33f, 0.315f});
    mesh.Torus({0.33f, -0.08f, 0}, kRight, 0.06f, 0.014f, 8);
  });
  for (int column = -2; column <= 2; ++column) {
    // Bases drop by 0.025 per column from the middle, so the ten tips form an arch from 0.33 down
    // to 0.28. The feet stay hidden in the crate.
    for (const float row : {-0.06f, 0.06f})
      Cartridge(mesh, {column * 0.11f, -0.02f - 0.025f * std::abs(column), row});
  }
}

void Coin(MeshBuilder& mesh, Vec3 center, Vec3 facing, float radius) {
  // `facing` may have any length but zero. The brighter inner disc is half as thick again, which
  // leaves a darker, lower rim round it.
  const Vec3 half = glm::normalize(facing) * 0.014f;
  mesh.Paint(kGold.Shaded(0.85f)).Cylinder(center - half, center + half, radius, 10);
  mesh.Paint(kGold).Cylinder(center - half * 1.5f, center + half * 1.5f, radius * 0.72f, 10);
}

void Bag(MeshBuilder& mesh) {
  // Pairs are (radius, height). The neck at 0.15 lies under the cord, and the last point turns
  // back down and inwards to shape an open mouth.
  const std::vector<Vec2> profile{{0.15f, -0.3f}, {0.26f, -0.23f}, {0.28f, -0.09f}, {0.22f, 0.05f},
                                  {0.09f, 0.15f}, {0.17f, 0.26f},  {0.1f, 0.23f}};
  mesh.Paint(kSacking).Lathe(kZero, kUp, profile).Roughen(0.012f).Mottle(0.08f);
  mesh.Paint(kCord).Torus(kUp * 0.15f, kUp, 0.1f, 0.024f, 8);
  mesh.Around(kUp, 3, [&] {
    // At a height of -0.11 the profile's radius is about 0.277, so the coin's middle lies right on
    // the cloth. A new profile needs a new distance here.
    Coin(mesh, {0, -0.11f, 0.277f}, kForward, 0.11f);
    Coin(mesh, {0.07f, 0.29f, 0}, {1, 0.5f, 0.6f}, 0.07f);
  });
}

/// Crossed blades that widen from a point over the find, and fade band by band.
void Shaft(MeshBuilder& mesh) {
  constexpr int kBands = 16;
  const auto edge = [](int band, float side) {
    // The square root widens the blade fast at first: band 4 is a quarter of the way up, at 2.4,
    // but already has half the full width.
    const float rise = static_cast<float>(band) / kBands;
    return Vec3(side * 0.2f * std::sqrt(rise), 1.4f + 4 * rise, 0);
  };
  for (int band = 0; band < kBands; ++band) {
    // Under an additive material a darker shade adds less light, so the bands fade from 0.2 to
    // 0.0125 without transparency. The mesh has white shades only, and the material brings the
    // colour.
    mesh.Paint(kWhite.Shaded(0.2f * (kBands - band) / kBands)).Around(kUp, 3, [&] {
      mesh.Polygon({edge(band, -1), edge(band + 1, -1), edge(band + 1, 1), edge(band, 1)});
    });
  }
  mesh.Paint(kWhite.Shaded(0.25f)).Torus(kUp * 0.18f, kUp, 0.7f, 0.04f, 20);
}

}  // namespace

void AddAmmoCrate(SceneObject& object) { AddMesh(object, "AmmoCrate", Crate, Gleaming()); }
void AddMoneyBag(SceneObject& object) { AddMesh(object, "MoneyBag", Bag, Gleaming()); }

void AddBeacon(SceneObject& object, Color color) {
  // The colour is part of the cache key, so that beacons of different colours don't share a
  // material.
  const std::string name = Format("Beacon {0} {1} {2}", color.r, color.g, color.b);
  AddMesh(object, "Beacon", Shaft,
          Cached<Material>(name, [color] { return Material::Additive(color); }));
}

}  // namespace tarvik
