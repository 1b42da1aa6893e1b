/*
 * Paints the tiling skins of guns by computing a colour for each point of a tile. A camouflage
 * paint replaces the gun's own finish, while the factory paint picks wood or polymer by the kind
 * of gun. The patterns vary only through TilingNoise, so that the tile can repeat without a seam;
 * a term that doesn't repeat with uv would show one. Each pair of gun and paint is cached as one
 * texture.
 */
#include "content/art/guns/gun_skins.h"

#include <array>
#include <cmath>

#include "content/art/art_cache.h"
#include "platform/math/noise.h"
#include "platform/render/texture.h"

namespace tarvik {
namespace {

constexpr int kSize = 256;  // pixels

Color Wood(Vec2 uv, Color dark, Color light) {
  // The sine turns smooth noise into bands, with one ring for each change of about 0.57 in the
  // noise. Rings alone keep the blend between 0.25 and 0.75, and the finer grain shifts it from
  // there.
  const float rings = std::sin(TilingNoise(uv, 2, 8, 3) * 11) * 0.5f + 0.5f;
  return Lerp(dark, light, 0.25f + rings * 0.5f + TilingNoise(uv, 8, 128, 5) * 0.35f);
}

Color Polymer(Vec2 uv, Color color) { return color.Shaded(1 + TilingNoise(uv, 128, 128) * 0.07f); }

/// Patches of each further colour, over those before it.
Color Camouflage(Vec2 uv, const std::array<uint32_t, 4>& colors) {
  Color color = Color::Hex(colors[0]);
  for (int layer = 1; layer < 4; ++layer) {
    const Vec2 at = uv + Vec2(0.37f, 0.21f) * static_cast<float>(layer);
    const float patch = TilingNoise(at, 8, 16, layer) + TilingNoise(at, 32, 32, layer) * 0.3f;
    // The edges rise from 0.05 to 0.14 and 0.23, so later colours need stronger noise and cover
    // less. For layer 2, a patch of 0.16 lies midway in the soft border and blends by half.
    const float edge = 0.09f * layer - 0.04f;
    color = Lerp(color, Color::Hex(colors[layer]), SmoothStep(edge, edge + 0.04f, patch));
  }
  return color;
}

Color FactoryFinish(GunKind gun, Vec2 uv) {
  // There is no default, so that a compiler can warn of a kind without a case; HeavyRifle takes
  // the finish after the switch.
  switch (gun) {
    case GunKind::BoltRifle:
      return Wood(uv, Color::Hex(0x6b3c1e), Color::Hex(0xa66a38));
    case GunKind::SemiAutomatic:
      return Wood(uv, Color::Hex(0x9c6a34), Color::Hex(0xd3a160));
    case GunKind::Shotgun:
      return Wood(uv, Color::Hex(0x5a2618), Color::Hex(0x964a2a));
    case GunKind::Automatic:
      return Polymer(uv, Color::Hex(0xb59c6e));
    case GunKind::HeavyRifle:
      break;
  }
  return Polymer(uv, Color::Hex(0x66767c));
}

Color SkinColor(GunKind gun, GunPaint paint, Vec2 uv) {
  if (paint == GunPaint::Woodland) return Camouflage(uv, {0x9a9763, 0x5c7a3c, 0x6a4c2e, 0x27331f});
  if (paint == GunPaint::Winter) return Camouflage(uv, {0xf2f5f7, 0xc5d0da, 0x8b99a8, 0x4c5763});
  return FactoryFinish(gun, uv);
}

}  // namespace

std::shared_ptr<Texture> GunSkinTexture(GunKind gun, GunPaint paint) {
  // The name is also the cache key, so it has to hold both the paint and the gun.
  const std::string name = "Skin " + std::to_string(static_cast<int>(paint)) + " of gun " +
                           std::to_string(static_cast<int>(gun));
  return Cached<Texture>(name, [&] {
    auto texture = std::make_shared<Texture>(kSize, kSize, kGrey, name);
    texture->wrap = Texture::Wrap::Repeat;
    texture->filter = Texture::Filter::Mipmapped;
    // The painting waits until the texture is drawn, when this call may be long over, so gun and
    // paint are captured by value.
    texture->FillWhenDrawn(
        [=](Texture& blank) { blank.Paint([=](Vec2 uv) { return SkinColor(gun, paint, uv); }); });
    return texture;
  });
}

}  // namespace tarvik
