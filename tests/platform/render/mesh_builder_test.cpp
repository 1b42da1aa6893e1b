#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <map>

#include "platform/math/noise.h"
#include "platform/render/mesh.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using Draw = std::function<void(MeshBuilder&)>;

std::shared_ptr<Mesh> MeshOf(const Draw& draw) {
  MeshBuilder builder;
  draw(builder);
  return builder.Build();
}

Vec3 CornerOf(const Mesh& mesh, size_t index) {
  return mesh.vertices[mesh.indices[index]].position;
}

/// Negative for a solid that is inside out.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += Dot(CornerOf(mesh, i), Cross(CornerOf(mesh, i + 1), CornerOf(mesh, i + 2))) / 6;
  }
  return volume;
}

/// Every edge is walked as often one way as the other.
bool IsClosed(const Mesh& mesh) {
  using Point = std::array<long, 3>;
  const auto pointAt = [&](size_t index) {
    const Vec3 p = CornerOf(mesh, index) * 997.f;
    return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::pair<Point, Point>, int> balance;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Point from = pointAt(i), to = pointAt(i - i % 3 + (i + 1) % 3);
    balance[std::minmax(from, to)] += from < to ? 1 : -1;
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::tuple<const char*, float, Draw> cases[] = {
      {"box", 6,
       [](auto& m) {
         m.Box({5, 0, 0}, {1, 2, 3});
       }},
      {"bevelled box", 5.9f,
       [](auto& m) {
         m.Box(kZero, {1, 2, 3}, 0.1f);
       }},
      {"pyramid", 4,
       [](auto& m) {
         m.TaperedBox(kZero, {2, 3, 2}, {0, 0}, {1, 0});
       }},
      {"beam", 10,
       [](auto& m) {
         m.Beam(kZero, {3, 4, 0}, {1, 2});
       }},
      {"cylinder", 2 * kPi, [](auto& m) { m.Cylinder(kRight, -kRight, 1, 32); }},
      {"cone", kPi, [](auto& m) { m.Cone(kUp * 3.f, kZero, 1, 0, 32); }},
      {"ellipsoid", 8 * kPi,
       [](auto& m) {
         m.Ellipsoid(kOne, {1, 2, 3}, 32, 24);
       }},
      {"ring", 3 * kPi,
       [](auto& m) {
         m.Lathe(kZero, kUp, {{1, 0}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}, 32);
       }},
      {"concave outline", 6, [&](auto& m) { m.Extrude(ell, 2); }},
      {"bevelled outline", 5.92f, [&](auto& m) { m.Extrude(ell, 2, 0.1f); }},
  };
  for (const auto& [name, volume, draw] : cases) {
    SCOPED_TRACE(name);
    const auto single = MeshOf(draw);
    EXPECT_NEAR(Volume(*single), volume, volume * 0.015f);
    EXPECT_TRUE(IsClosed(*single));
    const auto four = MeshOf([&](auto& m) { m.Mirrored([&] { draw(m); }).Mirror(); });
    EXPECT_NEAR(Volume(*four), 4 * Volume(*single), 0.01f);
  }
}

TEST(MeshBuilder, AFarLookTakesFewerSidesSharpEdgesAndLeavesOutWhatIsTooSmall) {
  const Draw solids = [](MeshBuilder& mesh) {
    mesh.Box(kZero, {1, 0.5f, 2}, 0.1f);
    mesh.Cylinder(kZero, kUp * 2.f, 0.3f, 12);
    mesh.Beam(kZero, kForward * 3.f, {0.05f, 0.05f});  // a rod
    mesh.Box(kUp * 3.f, Vec3(0.06f));                  // a knob
    // A hoop, wide across and yet as thin as a rod; scaled up, it is thick enough to stay.
    const std::vector<Vec3> hoop{{-1, 0, 0}, {-0.7f, 1, 0}, {0.7f, 1, 0}, {1, 0, 0}};
    mesh.Tube(hoop, 0.02f, 0.02f, 4);
    mesh.At(Compose(kUp * 0.5f, kIdentity, Vec3(0.2f)), [&] { mesh.Tube(hoop, 0.3f, 0.3f, 8); });
  };
  const auto near = MeshOf(solids);
  const auto far = MeshOf([&](MeshBuilder& mesh) {
    mesh.detail = 0.5f;
    mesh.smallest = 0.1f;
    solids(mesh);
  });
  // A sharp box, a cylinder of 6 sides in 2 * 6 + 2 * 4 triangles and a bent tube of 4 sides in
  // 3 * 4 * 2 + 2 * 2.
  EXPECT_EQ(far->TriangleCount(), 12 + 20 + 28);
  EXPECT_LT(far->TriangleCount(), near->TriangleCount() / 3);
  EXPECT_TRUE(IsClosed(*far));
  EXPECT_TRUE(Near(far->LocalBounds().max, {0.5f, 2, 1}, 0.01f));
  EXPECT_TRUE(Near(far->LocalBounds().min, {-0.5f, -0.25f, -1}, 0.01f));
}

TEST(MeshBuilder, ALoftCarriesBonesAndColoursFromItsSections) {
  const auto leg = MeshOf([](MeshBuilder& m) {
    m.Bone(3).Paint(kRed).Loft(
        {{kUp * 2.f, {0.4f, 0.1f}}, {kUp, {0.4f, 0.1f}, 4, kBlue}, {kZero, {0.4f, 0.1f}}});
  });
  for (const Vertex& vertex : leg->vertices) {
    EXPECT_EQ(vertex.bone, vertex.position.y > 1.5f ? 3 : 4);
    EXPECT_NE(vertex.color, vertex.position.y > 1.5f   ? kBlue
                            : vertex.position.y < 0.5f ? kRed
                                                       : kWhite);
    EXPECT_LE(std::abs(vertex.position.z), 0.1f);
  }
}

TEST(MeshBuilder, AScopeEndsItsTransformAndColourAndPaintersSeeOnlyTheirFaces) {
  const auto mesh = MeshOf([](MeshBuilder& m) {
    m.At({10, 0, 0}, Euler(0, 90, 0), [&] { m.Paint(kRed).Box(kForward, kOne); });
    m.NextPart();
    m.Box(kZero, kOne).Paint([](auto& face) { return face.normal.y > 0.5f ? kGreen : face.color; });
  });
  EXPECT_EQ(mesh->partStarts, std::vector<uint32_t>{36});
  for (const Vertex& vertex : mesh->vertices) {
    const bool moved = vertex.position.x > 10.4f;
    EXPECT_EQ(vertex.color, moved ? kRed : vertex.normal.y > 0.5f ? kGreen : kWhite);
  }
}

TEST(MeshBuilder, RougheningKeepsASolidClosedAndFollowsItsSeed) {
  const auto rock = [](int seed) {
    return MeshOf([&](auto& m) { m.Ellipsoid(kZero, kOne).Roughen(0.2f, seed); });
  };
  EXPECT_TRUE(IsClosed(*rock(1)));
  EXPECT_EQ(Volume(*rock(1)), Volume(*rock(1)));
  EXPECT_NE(Volume(*rock(1)), Volume(*rock(2)));
}

TEST(Noise, TilesAndFollowsItsSeed) {
  EXPECT_NEAR(TilingNoise({0.1f, 0.3f}, 4, 8), TilingNoise({1.1f, 1.3f}, 4, 8), 1e-4f);
  EXPECT_NE(FractalNoise(Vec2(0.3f, 1.7f), 3, 1), FractalNoise(Vec2(0.3f, 1.7f), 3, 2));
}

}  // namespace
}  // namespace tarvik
