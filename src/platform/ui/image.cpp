/*
 * Paints a sprite or a rounded shape, whole or partly uncovered. `Image::Paint` first settles the
 * rectangle that the picture takes up. A partial fill then repeats the whole painting under one
 * clip for each convex part, so the picture is cut off rather than squeezed.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/render/texture.h"
#include "platform/ui/painter.h"

namespace tarvik {
namespace {

Rect PictureArea(const Image& image, const Rect& area) {
  const Texture* texture = image.sprite.texture.get();
  if (!texture || !image.preserveAspect) return area;
  const Vec2 natural(texture->Width(), texture->Height());
  // The smaller ratio wins, so both sides fit: a 100 by 50 texture in a 200 by 200 area doubles to
  // 200 by 100 and is centred.
  const Vec2 size = natural * glm::min(area.width / natural.x, area.height / natural.y);
  const Vec2 low = area.Center() - size / 2.f;
  return {low.x, low.y, size.x, size.y};
}

/// Convex outlines that together hold the uncovered part.
std::vector<std::vector<Vec2>> FilledParts(const Rect& area, Image::Fill fill, float amount) {
  if (fill != Image::Fill::Radial) {
    const Vec2 share = fill == Image::Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    const Vec2 low = area.Min(), high = low + area.Size() * share;
    return {{low, {high.x, low.y}, high, {low.x, high.y}}};
  }
  const auto rim = [&](float turn) {
    // Turn 0 points up and 0.25 to the right. The full diagonal as radius keeps even a quarter
    // turn's straight chord outside the corners.
    return area.Center() +
           Vec2(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)) * Length(area.Size());
  };
  std::vector<std::vector<Vec2>> wedges;
  // Steps of a quarter keep each wedge convex, as a clip must be: 0.6 gives two quarters and a
  // wedge of 0.1.
  for (float from = 0; from < amount; from += 0.25f) {
    wedges.push_back({area.Center(), rim(from), rim(glm::min(amount, from + 0.25f))});
  }
  return wedges;
}

void PaintWhole(const Image& image, Painter& painter, const Rect& area) {
  const Painter::Shading shading{image.color, image.color * image.bottomTint};
  if (image.sprite) {
    painter.DrawSprite(area, image.sprite, shading);
  } else if (image.showsShape) {
    if (image.color.a > 0) painter.DrawShape(area, image.cornerRadius, shading);
    if (image.outlineWidth > 0 && image.outlineColor.a > 0) {
      painter.DrawShape(area, image.cornerRadius, image.outlineColor, image.outlineWidth);
    }
  }
}

}  // namespace

float Image::AlphaAt(Vec2 point) const {
  return sprite.texture ? sprite.texture->Sample(point).a : 1;
}

void Image::Paint(Painter& painter, const Rect& area) {
  const Rect picture = PictureArea(*this, area);
  if (fillAmount >= 1) {
    PaintWhole(*this, painter, picture);
  } else if (fillAmount > 0.001f) {
    for (const std::vector<Vec2>& part : FilledParts(picture, fill, fillAmount)) {
      painter.PushClip(part);
      PaintWhole(*this, painter, picture);
      painter.PopClip();
    }
  }
}

}  // namespace tarvik
