/*
 * Packs glyphs and rounded squares into a shared texture and remembers where each went. Glyph and
 * Rounded look up their key first; on a miss they make a coverage bitmap, which Store copies on to
 * the current shelf, a row filled from left to right. A full row opens the next shelf, and a full
 * page opens a new texture and empties the lookup.
 */
#include "platform/ui/detail/atlas.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/render/texture.h"
#include "platform/ui/detail/plane.h"

namespace tarvik {
namespace {

/// Clear texels between cells, so that smoothing never reads a neighbour.
constexpr int kGutter = 2;
// Fonts cast to 0 and above, so shapes can share the map without meeting a glyph's key.
constexpr int kShapeKind = -1;

Coverage RoundedCoverage(int radius, float rimWidth) {
  const int side = 2 * radius + 3;
  const Rect square{0, 0, static_cast<float>(side), static_cast<float>(side)};
  Coverage coverage{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Taken at the texel's centre: on the very edge the coverage is 0.5, so the edge fades over
      // one texel.
      const float distance = DistanceToRounded(square, radius, Vec2(x, y) + 0.5f);
      const float hole = rimWidth > 0 ? Clamp01(0.5f - distance - rimWidth) : 0;
      coverage.alphas.push_back(static_cast<uint8_t>(255 * (Clamp01(0.5f - distance) - hole)));
    }
  }
  return coverage;
}

}  // namespace

Atlas::Cell Atlas::Glyph(Font font, char32_t code, float size, int phase) {
  const Key key{static_cast<int>(font), code, size, phase};
  if (const auto known = cells.find(key); known != cells.end()) return known->second;
  const float shift = static_cast<float>(phase) / kPhases;
  return Store(key, Service<Fonts>().Rasterize(font, code, size, shift));
}

Atlas::Cell Atlas::Rounded(int radius, float rimWidth) {
  const Key key{kShapeKind, 0, rimWidth, radius};
  if (const auto known = cells.find(key); known != cells.end()) return known->second;
  return Store(key, RoundedCoverage(radius, rimWidth));
}

Atlas::Cell Atlas::Store(const Key& key, const Coverage& coverage) {
  // Remembers an empty cell, so a glyph without ink is not rasterized at each request.
  if (coverage.alphas.empty()) return cells[key];
  if (shelfX + coverage.width + kGutter > kSize) {
    shelfX = kGutter;
    shelfY += shelfHeight + kGutter;
    shelfHeight = 0;
  }
  if (!page || shelfY + coverage.height + kGutter > kSize) BeginPage();

  // White throughout, like the cleared page, so smoothing at an edge blends alpha alone.
  std::vector<uint8_t> rgba(coverage.alphas.size() * 4, 255);
  for (size_t i = 0; i < coverage.alphas.size(); ++i) rgba[i * 4 + 3] = coverage.alphas[i];
  page->SetBlock(shelfX, shelfY, coverage.width, coverage.height, rgba);

  const Vec2 at(shelfX, shelfY), size(coverage.width, coverage.height);
  shelfX += coverage.width + kGutter;
  shelfHeight = std::max(shelfHeight, coverage.height);
  return cells[key] = {page, {at.x, at.y, size.x, size.y}, coverage.corner};
}

void Atlas::BeginPage() {
  page = std::make_shared<Texture>(kSize, kSize, kWhite.WithAlpha(0), "Interface atlas");
  cells.clear();
  shelfX = shelfY = kGutter;
  shelfHeight = 0;
}

}  // namespace tarvik
