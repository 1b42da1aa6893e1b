/*
 * Draws a dusk landscape that moves without any stored state. Each entry of `kRidges` becomes a
 * `DriftingRidge`, whose constructor has `PaintRidge` paint hills and firs once into a cached
 * white texture. On each frame `Paint` tints that texture and lays copies side by side, shifted by
 * the clock. `Trail` takes its timing from the same clock. `BuildPreloader` creates the language
 * and scene managers first, then adds the scenery, and the lettering last so that it lies on top.
 */
#include "content/screens/preloader.h"

#include <cmath>

#include "content/art/art_cache.h"
#include "content/screens/kit/kit.h"
#include "data/locale/lang_manager.h"
#include "data/scenes/scene_loader.h"
#include "platform/math/random.h"
#include "platform/render/texture.h"
#include "platform/ui/painter.h"

namespace tarvik {
namespace {

/// One line of hills with firs on it. Heights are fractions of its strip.
struct Ridge {
  // Three uses: the tint, the cache key and the seed for the firs. Two ridges of one colour would
  // share a texture.
  uint32_t color;
  float bottom;  ///< canvas units from the foot of the screen to the strip
  float hills;
  int firs;
  float firHeight;
  float speed;  ///< canvas units a second
};

/// From far to near.
constexpr Ridge kRidges[] = {{0xC9774A, 200, 0.85f, 0, 0, 5},
                             {0x8A5140, 165, 0.5f, 110, 0.15f, 12},
                             {0x463735, 125, 0.34f, 52, 0.34f, 26},
                             {0x121A1B, 110, 0.16f, 17, 0.72f, 52}};

constexpr Vec2 kStrip{1536, 256};  // texels, and canvas units

/// Repeats with the strip, so that copies join without a seam.
float GroundHeight(const Ridge& ridge, float x) {
  // `turn` makes one full round over the strip, and the whole factors 2, 5 and 11 bring each wave
  // back to its start at the seam. Adding `bottom` shifts the phase, so the ridges don't share one
  // outline.
  const float turn = 2 * kPi * x / kStrip.x + ridge.bottom;
  // A triangle wave from -1 to 1, which gives sharp crests where a sine would give round ones.
  const auto crease = [](float angle) { return std::asin(std::sin(angle)) * 2 / kPi; };
  const float wave =
      0.5f * crease(2 * turn) + 0.3f * crease(5 * turn + 1) + 0.12f * crease(11 * turn);
  // `wave` stays within ±0.92, so the bracket runs from 0.136 to 0.964. With hills of 0.85 the
  // ground lies between about 30 and 210 of the 256 texels, never at zero and never above the
  // strip.
  return kStrip.y * ridge.hills * (0.55f + 0.45f * wave);
}

void PaintFir(Texture& texture, Vec2 foot, float height) {
  constexpr float kTiers = 5;
  for (int y = static_cast<int>(foot.y); y < foot.y + height; ++y) {
    const float down = 1 - (y - foot.y) / height;
    // `down` is 1 at the foot and 0 at the tip, and the sawtooth cuts the cone into five tiers.
    // For a fir 100 high, the reach near `down` 0.8 is about 12 just below the step and about 19
    // just above it, which makes the overhanging branches.
    const float reach = height * 0.24f * down * (0.62f + 0.38f * Repeat(down * kTiers, 1));
    for (int x = static_cast<int>(foot.x - reach) - 1; x <= foot.x + reach + 1; ++x) {
      // A fir at the edge continues on the other side, so the seam doesn't cut it. Adding the
      // width first keeps the index positive: -3 becomes 1533.
      const int column = (x + texture.Width()) % texture.Width();
      // Softens the edge over one texel: with a reach of 10, cover is 1 at a distance of 9.5, half
      // at 10 and 0 at 10.5.
      const float cover = Clamp01(reach - std::abs(x - foot.x) + 0.5f);
      // Keeps the stronger cover, so the soft edge of one fir doesn't cut into the ground or into
      // a fir painted earlier.
      if (cover > texture.Pixel(column, y).a) texture.SetPixel(column, y, kWhite.WithAlpha(cover));
    }
  }
}

void PaintRidge(Texture& texture, const Ridge& ridge) {
  for (int x = 0; x < texture.Width(); ++x) {
    const float ground = GroundHeight(ridge, x);
    // The top texel gets the fraction that is left: for ground at 40.3, row 39 is solid and row 40
    // has an alpha of 0.3.
    for (int y = 0; y < ground; ++y) texture.SetPixel(x, y, kWhite.WithAlpha(Clamp01(ground - y)));
  }
  // A fixed seed, so the same firs stand in the same places on each run.
  RandomStream random(ridge.color);
  for (int fir = 0; fir < ridge.firs; ++fir) {
    const float x = random.Float(0, kStrip.x);
    const float height = kStrip.y * ridge.firHeight * random.Float(0.55f, 1);
    // Sinks the foot by 12% of the height, so the lowest branches don't hover over a slope.
    PaintFir(texture, {x, GroundHeight(ridge, x) - height * 0.12f}, height);
  }
}

/// Draws a ridge as wide as its rectangle and down to the foot of it, drifting left.
class DriftingRidge : public Graphic {
 public:
  explicit DriftingRidge(const Ridge& ridge) : ridge(ridge) {
    color = Color::Hex(ridge.color);
    strip = Cached<Texture>("Loading/Ridge" + std::to_string(ridge.color), [ridge] {
      auto texture = std::make_shared<Texture>(kStrip.x, kStrip.y, kWhite.WithAlpha(0));
      PaintRidge(*texture, ridge);
      return texture;
    });
  }

  void Paint(Painter& painter, const Rect& area) override {
    // The drift wraps after exactly one strip, where the picture repeats, so the jump can't be
    // seen. For an area 1920 wide and a drift of 500, copies start at -500 and 1036, and the next,
    // at 2572, is past the edge.
    const float drift = Repeat(Time::RealNow() * ridge.speed, kStrip.x);
    for (float x = area.x - drift; x < area.Max().x; x += kStrip.x) {
      painter.DrawSprite({x, area.y + ridge.bottom, kStrip.x, kStrip.y}, strip, color);
    }
    // Fills the space under the strip. The 2 extra units overlap it, so no gap shows between them.
    painter.DrawShape({area.x, area.y, area.width, ridge.bottom + 2}, 0, color);
  }

 private:
  Ridge ridge;
  std::shared_ptr<Texture> strip;
};

/// Lights the prints below its object one after the other, as if an animal were passing.
class Trail : public Component {
  void OnFrame() override {
    constexpr float kStepsPerSecond = 5;
    const int count = Object().ChildCount();
    for (int i = 0; i < count; ++i) {
      // Each print starts its cycle a fifth of a second after the one before. With seven prints a
      // cycle lasts 1.4 seconds. With none the loop is skipped, so there is no division by zero.
      const float age = Repeat(Time::RealNow() * kStepsPerSecond - i, count) / count;
      Widget::Of(Object().Child(i)).tint.a = Lerp(1, 0.12f, age * 1.4f);
    }
  }
};

void AddDusk(SceneObject& screen) {
  constexpr Color kGlow = Color::Hex(0xFBC46E);
  // The sky is drawn from its lighter end, since a tint can only darken.
  const auto sky = Shape(screen, "Sky", kGlow, 0).Fill({0, 0, 0, 250});
  sky->bottomTint = {0.13f, 0.27f, 0.68f};
  // The half turn brings the darkened bottom end to the top of the screen.
  sky.Object().Rotate({0, 0, 180});
  // Covers the 250 units that the sky leaves free at the foot, with 2 units of overlap.
  Shape(screen, "Haze", kGlow, 0)
      .Box()
      .SetPlacement({Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, 0}, {0, 252}});
  // Two faint halos and then the solid disc on top. Taking off half the size keeps them
  // concentric: the lower edges are at 225, 265 and 300, and the centres all at 375.
  for (const auto& [size, alpha] : {std::pair{300.f, 0.08f}, {220.f, 0.14f}, {150.f, 1.f}}) {
    Shape(screen, "Sun", Color::Hex(0xFFE9B8, alpha))
        .Size(size, size)
        .At(Anchor::kBottom, {330, 375 - size / 2});
  }
  // Later ridges cover earlier ones, so the table must stay ordered from far to near.
  for (const Ridge& ridge : kRidges) Area(screen, "Ridge").Add<DriftingRidge>(ridge);
}

void AddTrail(SceneObject& parent) {
  constexpr int kPrints = 7;
  const auto trail = Piece(AddWidget(parent, "Trail", {kFit, 48}));
  for (int i = 0; i < kPrints; ++i) {
    // `i - kPrints / 2` runs from -3 to 3, which centres the row from -114 to 114. Odd and even
    // prints step to either side of the line. `Trail` lights them in child order, so the walk goes
    // from left to right, the way the turned paws point.
    Symbol(trail, "Print", Icon::Paw, 24)
        .Tint(Theme::kAccent)
        .At(Anchor::kCenter, {(i - kPrints / 2) * 38.f, i % 2 ? -10 : 10})
        .Object()
        .Rotate({0, 0, -90});
  }
  trail.Add<Trail>();
}

}  // namespace

void BuildPreloader() {
  SceneObject::Create("LangManager").Add<Drumo::Locale::LangManager>();
  SceneObject::Create("SceneLoader").Add<Drumo::SceneLoader>();

  const auto screen = ScreenCanvas("Loading");
  AddDusk(screen);
  Label(screen, "Name", Verbatim("TARVIK"), TextStyle::Display)
      .Pin(Anchor::kTop, {0, 60})
      ->fontSize = 116;
  const auto status = Column(screen, "Status").Gap(2).Pin(Anchor::kBottom);
  AddTrail(status);
  Label(status, "Label", "loading").Align(Anchor::kCenter);
}

}  // namespace tarvik
