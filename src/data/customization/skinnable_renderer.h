#pragma once

#include "data/catalogs/hunting_guns_settings.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace tarvik {

/// Marks the renderer on its object as a part of a gun that takes the gun's skin.
class SkinnableRenderer : public Component {
 public:
  bool secondary = false;  ///< takes the skin's secondary texture instead
  int materialIndex = 0;
  std::string textureName{Material::kMainTexture};

  /// Paints every slot of a gun model, inactive ones too. A skin without a secondary texture leaves
  /// the secondary slots as they are.
  static void ApplySkin(SceneObject& model, const HuntingGunsSettings::GunSkin& skin);

  std::shared_ptr<Texture> SkinnedTexture() const;
  /// Guns in the same paint share a material, and so a draw call; the others keep theirs.
  void SetSkinnedTexture(std::shared_ptr<Texture> texture);
};

}  // namespace tarvik
