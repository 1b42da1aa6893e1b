/*
 * Turns shapes, sprites and glyphs into textured polygons on a draw list. Shapes and glyphs come
 * from cells of the shared atlas, sprites from their own texture. Coordinates stay in local units
 * until `DrawPatch`, which maps the corners through the plane and applies the tint. When `snaps`
 * holds, shapes and glyphs are first moved to whole pixels, so that up to the size limits one
 * texel covers one pixel.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/service.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/ui/detail/atlas.h"
#include "platform/ui/detail/plane.h"

namespace tarvik {
namespace {

// In pixels. Anything larger is stretched.
constexpr float kLargestRadius = 256;
constexpr float kLargestGlyph = 256;
/// Up to this size glyphs are made for the pixel; above it in steps, or a growing text would flood
/// the atlas.
constexpr float kLargestExactGlyph = 72;
/// In the world a glyph is seen at every size, so one has to serve.
constexpr float kWorldGlyph = 40;
/// The side of a pixel that straight edges are cut from.
constexpr int kSmallestRadius = 1;

// Sizes go to the nearest half pixel at first, 30.3 to 30.5, and above the exact range up to the
// next multiple of 24, 100 to 120. Rounding up there means that the glyph is shrunk rather than
// enlarged, until the cap is reached.
float RasterSize(float pixels) {
  if (pixels <= kLargestExactGlyph) return std::max(1.f, std::round(pixels * 2) / 2);
  constexpr float kStep = 24;
  return std::min(kLargestGlyph, std::ceil(pixels / kStep) * kStep);
}

}  // namespace

// Holds references to the list and the plane, so both must outlive it. `snaps` requires an upright
// plane with the same scale both ways, and reads `density`, which must stay declared before it.
// The lower bound on `density` prevents divisions by zero.
Painter::Painter(DrawList& list, const Plane& plane, Color tint, bool onScreen)
    : list(list),
      plane(plane),
      tint(tint),
      density(onScreen ? std::max(Length(plane.up), 1e-4f) : 2),
      onScreen(onScreen),
      snaps(onScreen && plane.right.x > 0 && Length(plane.right - Vec2(density, 0)) < 1e-4f &&
            Length(plane.up - Vec2(0, density)) < 1e-4f) {}

Vec2 Painter::Snapped(Vec2 point) const {
  // Rounds on the surface and goes back to local units. Dividing by `density` undoes the plane
  // only because `snaps` rules out rotation and uneven scale.
  return snaps ? (glm::floor(plane.ToSurface(point) + 0.5f) - plane.origin) / density : point;
}

void Painter::DrawShape(const Rect& area, float radius, const Shading& shading, float rimWidth) {
  if (area.width <= 0 || area.height <= 0) return;
  // The size is rounded apart from the place, so that a disc stays round.
  const Vec2 low = Snapped(area.Min());
  // At least one pixel each way, so a thin line does not vanish.
  const Vec2 size =
      snaps ? glm::max(glm::round(area.Size() * density), Vec2(1)) / density : area.Size();
  const Rect snapped{low.x, low.y, size.x, size.y};

  // The corner is at least as wide as the rim, if it fits, because a hollow shape is drawn without
  // its middle patch.
  const float corner = FittedRadius(snapped, std::max(radius, rimWidth));
  if (corner * density < kSmallestRadius) {
    const Atlas::Cell cell = Service<Atlas>().Rounded(kSmallestRadius, 0);
    // Both texel ends are this one point, so the whole patch has even coverage.
    const Vec2 solid = cell.texels.Center();
    DrawPatch(cell.texture, snapped.Min(), snapped.Max(), solid, solid, shading);
    return;
  }
  // The 0.01 keeps a corner of 8 pixels from becoming 7 through a rounding error.
  const float texels = std::floor(std::min(corner * density + 0.01f, kLargestRadius));
  const bool exact = snaps && texels < kLargestRadius;
  // An exact border is made to match its texels: a corner of 4.6 units at density 2 takes 9 texels
  // and becomes 4.5 units. A rim 1 unit wide is then 2 texels.
  const float border = exact ? texels / density : corner;
  const float rim = rimWidth > 0 ? std::max(1.f, std::round(rimWidth * texels / border)) : 0;
  const Atlas::Cell cell = Service<Atlas>().Rounded(static_cast<int>(texels), rim);
  DrawSliced(cell.texture, snapped, border, cell.texels, texels, shading, rim > 0);
}

void Painter::DrawSprite(const Rect& area, const Sprite& sprite, const Shading& shading) {
  if (!sprite.texture) {
    // An icon has a single colour, so it takes the upper one.
    if (sprite) DrawIcon(area, sprite.icon, shading.top);
    return;
  }
  const Vec2 size(sprite.texture->Width(), sprite.texture->Height());
  DrawSliced(sprite.texture, area, FittedRadius(area, sprite.border), {0, 0, size.x, size.y},
             sprite.border, shading, false);
}

void Painter::DrawIcon(const Rect& area, Icon icon, Color color) {
  const auto code = static_cast<char32_t>(icon);
  const Rect ink = Service<Fonts>().Measure(Font::Icons, code).ink;
  // Ink is measured in ems. One smaller than an em is not enlarged to fill the area, while larger
  // ink is shrunk to fit: in a 24 by 24 area, ink 0.8 wide and 1.2 high gives a size of 20.
  const float size =
      std::min(area.width / std::max(1.f, ink.width), area.height / std::max(1.f, ink.height));
  DrawGlyph(Font::Icons, code, area.Center() - ink.Center() * size, size, color);
}

void Painter::DrawGlyph(Font font, char32_t code, Vec2 pen, float size, Color color) {
  // Written this way round, the test also turns away a size that is not a number.
  if (!(size > 0)) return;
  const float pixels = onScreen ? RasterSize(size * density) : kWorldGlyph;
  const bool exact = snaps && pixels <= kLargestExactGlyph;
  int phase = 0;
  if (exact) {
    const Vec2 at = plane.ToSurface(pen);
    // Across, the fraction of a pixel is kept as a phase, for even letter spacing; upwards it is
    // rounded away, so a line's letters share one baseline.
    const Vec2 whole(std::floor(at.x), std::round(at.y));
    // The limit matters for an x just below zero, whose fraction can round up to a full 1.
    phase = std::min(Atlas::kPhases - 1, static_cast<int>((at.x - whole.x) * Atlas::kPhases));
    pen = (whole - plane.origin) / density;
  }
  const Atlas::Cell cell = Service<Atlas>().Glyph(font, code, pixels, phase);
  if (!cell.texture) return;
  const float texel = exact ? 1 / density : size / pixels;
  const Vec2 low = pen + cell.corner * texel;
  DrawPatch(cell.texture, low, low + cell.texels.Size() * texel, cell.texels.Min(),
            cell.texels.Max(), color);
}

void Painter::PushClip(std::span<const Vec2> outline) {
  std::vector<Vec2> onSurface;
  // Clips are stored in surface coordinates, so they do not depend on the plane of a later
  // painter.
  for (const Vec2& point : outline) onSurface.push_back(plane.ToSurface(point));
  list.PushClip(onSurface);
}

void Painter::PushClip(const Rect& area, float radius) {
  radius = FittedRadius(area, radius);
  const int steps = radius <= 0 ? 0 : radius < 30 ? 4 : 12;
  // The distance from the centre to the middle of each corner's arc. The arcs run anticlockwise,
  // in the same order as `sides`.
  const Vec2 reach = area.Size() / 2.f - radius;
  const Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = kPi / 2 * (corner + static_cast<float>(step) / std::max(steps, 1));
      const Vec2 point =
          area.Center() + reach * sides[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius;
      const auto repeats = [&](Vec2 other) { return Distance(point, other) < 0.01f; };
      // When `reach` is zero, neighbouring arcs meet in the same point, which would make an edge
      // without length. A disc of radius 20 gives 20 points, of which 16 remain.
      if (std::ranges::none_of(outline, repeats)) outline.push_back(point);
    }
  }
  PushClip(outline);
}

void Painter::PopClip() { list.PopClip(); }

void Painter::DrawPatch(const TexturePointer& texture, Vec2 low, Vec2 high, Vec2 texelLow,
                        Vec2 texelHigh, const Shading& shading) {
  // `DrawSliced` relies on this to drop the empty strips that come from a border of zero or of
  // half the size.
  if (high.x - low.x < 1e-4f || high.y - low.y < 1e-4f) return;
  const Vec2 size(texture->Width(), texture->Height());
  const Vec2 from = texelLow / size, to = texelHigh / size;
  const Color top = shading.top * tint, bottom = shading.bottom * tint;
  const FlatVertex corners[] = {{plane.ToSurface(low), from, bottom},
                                {plane.ToSurface({high.x, low.y}), {to.x, from.y}, bottom},
                                {plane.ToSurface(high), to, top},
                                {plane.ToSurface({low.x, high.y}), {from.x, to.y}, top}};
  list.AddPolygon(texture, corners);
}

void Painter::DrawSliced(const TexturePointer& texture, const Rect& area, float border,
                         const Rect& texels, float texelBorder, const Shading& shading,
                         bool hollow) {
  // Three strips each way: the corners keep their proportions, the sides stretch along one axis
  // and the middle along both.
  const Vec2 cuts[] = {area.Min(), area.Min() + border, area.Max() - border, area.Max()};
  const Vec2 texelCuts[] = {texels.Min(), texels.Min() + texelBorder, texels.Max() - texelBorder,
                            texels.Max()};
  const auto colorAt = [&](int row) {
    // The colour is taken by height at each cut, so the gradient runs on across the patches: with
    // a height of 100 and a border of 20, the cuts lie at 0, 0.2, 0.8 and 1.
    return Lerp(shading.bottom, shading.top, InverseLerp(area.y, area.Max().y, cuts[row].y));
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      DrawPatch(texture, {cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y},
                {texelCuts[column].x, texelCuts[row].y},
                {texelCuts[column + 1].x, texelCuts[row + 1].y}, {colorAt(row + 1), colorAt(row)});
    }
  }
}

}  // namespace tarvik
