/*
 * Builds the whole sky as a single mesh and draws it in one call. Each vertex carries the number
 * of its piece, and the order in which the constructor adds the pieces decides what covers what.
 * The mesh is made once and kept by the service; what changes from pass to pass, such as the sun's
 * direction and the cloud cover, goes to the shader as uniforms.
 */
#include "platform/render/detail/sky.h"

#include <cmath>

#include "platform/core/service.h"
#include "platform/math/random.h"
#include "platform/render/detail/gpu.h"
#include "platform/render/environment.h"

namespace tarvik {
namespace {

/// What a vertex belongs to, as sky.glsl reads it from the bone number.
enum Piece { kDome, kStar, kSun, kMoon, kCloud };

// Angles are in degrees. The pitch is negated so that a positive elevation points upwards.
Vec3 Towards(float bearing, float elevation) { return Euler(-elevation, bearing, 0) * kForward; }

/// Directions rather than places. Later triangles cover earlier ones, and a vertex's alpha is how
/// far it stands out from the bare sky, so nothing has to be blended.
struct SkyMesh {
  Mesh mesh;
  // The fixed seed gives the same sky on each run. Stars and clouds draw from one stream, so a
  // change in the number of stars also reshapes the clouds.
  RandomStream random{7};

  SkyMesh() {
    AddDome();
    for (int star = 0; star < 260; ++star) AddStar();
    // For sun and moon alike, a wide glow that fades to nothing at its rim comes first, then the
    // solid disc over it.
    AddDisc(kSun, 0.15f, 0.4f, 0);
    AddDisc(kSun, 0.042f, 1, 1);
    AddDisc(kMoon, 0.09f, 0.18f, 0);
    AddDisc(kMoon, 0.03f, 1, 1);
    constexpr int kClouds = 30;
    // Ranks are spread evenly from 0.017 to 0.983, so a cover of 0.6 is above those of 18 of the
    // 30 clouds. The bearing's large step sets successive clouds far apart: 0, 137.5, 275, then
    // 412.5, which is 52.5 again.
    for (int cloud = 0; cloud < kClouds; ++cloud)
      AddCloud((cloud + 0.5f) / kClouds, cloud * 137.5f);
  }

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    for (const Vertex& vertex : {a, b, c}) {
      mesh.indices.push_back(mesh.vertices.size());
      mesh.vertices.push_back(vertex);
    }
  }

  void AddDome() {
    constexpr uint32_t kSides = 32, kRings = 10;
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
      // Squaring crowds the rings near the horizon: ring 1 is at 0.9 degrees, ring 5 at 22.5 and
      // ring 10 at 90.
      const float elevation = 90.f * ring * ring / (kRings * kRings);
      for (uint32_t side = 0; side < kSides; ++side) {
        mesh.vertices.push_back(
            {Towards(360.f * side / kSides, elevation), kUp, kClear, {}, kDome});
        if (ring == kRings) continue;
        // These indices count from the mesh's first vertex, so the dome has to be added before
        // anything else. The remainder joins the last side to the first.
        const uint32_t a = ring * kSides + side, b = ring * kSides + (side + 1) % kSides;
        mesh.indices.insert(mesh.indices.end(), {a, b, a + kSides, b, b + kSides, a + kSides});
      }
    }
  }

  void AddStar() {
    Vec3 place = random.OnSphere();
    // Folds the lower half of the sphere up, so that no star is spent below the horizon.
    place.y = std::abs(place.y);
    const Quat facing = LookRotation(place);
    const float size = random.Float(0.0016f, 0.0034f);
    const Color color = kWhite.WithAlpha(random.Float(0.4f, 1));
    const auto corner = [&](float x, float y) {
      // At a distance of 1, `size` is in effect an angle in radians.
      return Vertex{facing * Vec3(x * size, y * size, 1), kUp, color, {}, kStar};
    };
    AddTriangle(corner(0, 1), corner(0.87f, -0.5f), corner(-0.87f, -0.5f));
  }

  /// Round the forward axis; the shader turns it to the sun or away.
  void AddDisc(Piece piece, float radius, float middleAlpha, float rimAlpha) {
    constexpr int kSides = 24;
    const auto rim = [&](int side) {
      // The remainder makes the last corner exactly the first, so rounding leaves no slit.
      const float angle = 2 * kPi * (side % kSides) / kSides;
      const Vec3 place(radius * std::cos(angle), radius * std::sin(angle), 1);
      return Vertex{place, kUp, kWhite.WithAlpha(rimAlpha), {}, piece};
    };
    for (int side = 0; side < kSides; ++side) {
      AddTriangle({kForward, kUp, kWhite.WithAlpha(middleAlpha), {}, piece}, rim(side),
                  rim(side + 1));
    }
  }

  /// A row of angular humps on a flat base. It shows once the cloud cover passes `rank`.
  void AddCloud(float rank, float bearing) {
    // Squaring favours low clouds: a draw of 0.5 gives 14.5 degrees, within a span of 7 to 37.
    const float elevation = 7 + 30 * std::pow(random.Float(), 2.f);
    const float size = random.Float(1.3f, 2.2f) * (0.7f + elevation / 25);  // degrees
    const int humps = random.Int(3, 6);
    const auto point = [&](float x, float y) {
      const Color color = Lerp(Color{0.84f, 0.87f, 0.93f, 0.6f}, kWhite.WithAlpha(0.95f), y);
      return Vertex{
          Towards(bearing + x * size, elevation + y * size), kUp, color, {rank, 0}, kCloud};
    };
    for (int hump = 0; hump < humps; ++hump) {
      const float middle = 1.5f * hump;
      // The sine makes the middle humps tallest. For three humps it gives 0.56, 1 and 0.56 before
      // the random factor.
      const float height =
          std::sin(kPi * (hump + 0.6f) / (humps + 0.2f)) * random.Float(0.9f, 1.6f);
      const auto rim = [&](int step) {
        const float angle = kPi * step / 5;
        // Humps are 3 wide but 1.5 apart, so each overlaps its neighbour by half.
        return point(middle + 1.5f * std::cos(angle), height * std::sin(angle));
      };
      for (int step = 0; step < 5; ++step) AddTriangle(point(middle, 0), rim(step), rim(step + 1));
    }
  }
};

}  // namespace

void DrawSky(Gpu& gpu, const Material& sky, const Lighting& lighting) {
  Shader& shader = gpu.Use("sky");
  shader.Set("uZenith", Channels(sky.GetColor(Sky::kZenithColor, Color::Hex(0x4a8fdc))));
  shader.Set("uNight", Channels(sky.GetColor(Sky::kNightColor, Color::Hex(0x070d24))));
  shader.Set("uSunInSky", {lighting.sunInSky, 0});
  shader.Set("uWeather",
             {sky.GetFloat(Sky::kAtmosphereThickness, 0.4f), Radians(sky.GetFloat(Sky::kRotation)),
              sky.GetFloat(Sky::kCloudCover, 0.6f), 0});
  // The item only points at the mesh, which therefore has to live on in the service.
  gpu.Draw({.mesh = &Service<SkyMesh>().mesh});
}

}  // namespace tarvik
