#include "data/customization/skinnable_renderer.h"

#include "platform/render/renderer.h"

namespace tarvik {

void SkinnableRenderer::ApplySkin(SceneObject& model, const HuntingGunsSettings::GunSkin& skin) {
  for (SkinnableRenderer& slot : model.GetAllInChildren<SkinnableRenderer>(Inactive::Include)) {
    if (!slot.secondary) {
      slot.SetSkinnedTexture(skin.texture.Load());
    } else if (skin.secondary) {
      slot.SetSkinnedTexture(skin.secondaryTexture.Load());
    }
  }
}

Material& SkinnableRenderer::material() const {
  return *Object().Get<Renderer>()->OwnMaterial(materialIndex);
}

void SkinnableRenderer::SetSkinnedTexture(std::shared_ptr<Texture> texture) {
  material().SetTexture(textureName, std::move(texture));
}

}  // namespace tarvik
