#pragma once

#include <memory>

#include "content/art/guns/gun_models.h"

namespace tarvik {

class Texture;

enum class GunPaint { Factory, Woodland, Winter };

inline constexpr float kSkinTileSize = 0.4f;  ///< metres of stock that one tile of a skin covers

std::shared_ptr<Texture> GunSkinTexture(GunKind gun, GunPaint paint);

}  // namespace tarvik
