/*
 * Gives gun models their skins without changing the materials they came with. `ApplySkin` hands
 * each slot its texture, and `SetSkinnedTexture` finds or makes a painted copy in maps that
 * `Service` holds for all slots.
 */
#include "data/customization/skinnable_renderer.h"

#include <map>
#include <tuple>

#include "platform/core/service.h"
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

std::shared_ptr<Texture> SkinnableRenderer::SkinnedTexture() const {
  return Object().Get<Renderer>()->SharedMaterial(materialIndex)->GetTexture(textureName);
}

void SkinnableRenderer::SetSkinnedTexture(std::shared_ptr<Texture> texture) {
  // Painted from the unpainted material, which the second map keeps alive, so that no address in
  // a key can come to name another.
  struct Paints {
    std::map<std::tuple<const Material*, std::string, const Texture*>, std::shared_ptr<Material>>
        painted;
    std::map<const Material*, std::shared_ptr<Material>> unpaintedOf;
  };
  Paints& paints = Service<Paints>();
  Renderer& renderer = *Object().Get<Renderer>();
  std::shared_ptr<Material> unpainted = renderer.SharedMaterial(materialIndex);
  // The renderer may already wear a painted copy. Stepping back to the original keeps the key the
  // same whichever skin was worn before.
  if (const auto found = paints.unpaintedOf.find(unpainted.get());
      found != paints.unpaintedOf.end())
    unpainted = found->second;
  // The original already has this texture, so it goes back on and no copy is made.
  if (unpainted->GetTexture(textureName) == texture) {
    return renderer.SetMaterial(unpainted, materialIndex);
  }
  // This refers to the map's own entry, which is null for a new key, so assigning to it below also
  // stores the copy.
  std::shared_ptr<Material>& painted =
      paints.painted[{unpainted.get(), textureName, texture.get()}];
  if (!painted) {
    painted = std::make_shared<Material>(*unpainted);
    painted->SetTexture(textureName, std::move(texture));
    paints.unpaintedOf[painted.get()] = unpainted;
  }
  renderer.SetMaterial(painted, materialIndex);
}

}  // namespace tarvik
