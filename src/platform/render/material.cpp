/*
 * Makes materials for the common kinds of surface and keeps their named properties in one map for
 * each type of value. The factories share one helper that derives queue and sidedness from shading
 * and blend; the getters share one lookup that falls back on a given value.
 */
#include "platform/render/material.h"

#include "platform/core/service.h"

namespace tarvik {
namespace {

// Returns a copy, so the result outlives later changes to the map. The maps compare with
// `std::less<>`, so a `string_view` is looked up without building a string.
template <class Map, class Value>
Value Lookup(const Map& properties, std::string_view property, Value otherwise) {
  const auto found = properties.find(property);
  return found == properties.end() ? otherwise : found->second;
}

std::shared_ptr<Material> Make(Color color, Material::Shading shading, Material::Blend blend) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->blend = blend;
  // An opaque material keeps the default queue of 2000; the others move to 3000 and so are drawn
  // after it.
  if (blend != Material::Blend::Opaque) material->renderQueue = Material::kTransparentQueue;
  material->twoSided = blend == Material::Blend::Additive || shading == Material::Shading::Water;
  material->SetColor(Material::kColor, color);
  return material;
}

struct DefaultMaterial {
  std::shared_ptr<Material> material = Material::Lit();
};

}  // namespace

std::shared_ptr<Material> Material::Lit(Color color) {
  return Make(color, Shading::Lit, Blend::Opaque);
}

std::shared_ptr<Material> Material::Unlit(Color color) {
  return Make(color, Shading::Unlit, Blend::Opaque);
}

std::shared_ptr<Material> Material::Transparent(Color color) {
  return Make(color, Shading::Lit, Blend::Transparent);
}

std::shared_ptr<Material> Material::Additive(Color color) {
  return Make(color, Shading::Unlit, Blend::Additive);
}

std::shared_ptr<Material> Material::Water(Color color) {
  auto water = Make(color, Shading::Water, Blend::Transparent);
  --water->renderQueue;  // Under splashes and smoke.
  return water;
}

// Shared by everyone who asks for it, so a change to it shows on all of them.
const std::shared_ptr<Material>& Material::Default() { return Service<DefaultMaterial>().material; }

Color Material::GetColor(std::string_view property, Color otherwise) const {
  return Lookup(colors, property, otherwise);
}

float Material::GetFloat(std::string_view property, float otherwise) const {
  return Lookup(floats, property, otherwise);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  // Null both for a property that was never set and for one that was set to null.
  return Lookup(textures, property, std::shared_ptr<Texture>());
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  return Lookup(offsets, property, Vec2(0));
}

void Material::SetColor(std::string_view property, Color value) {
  // The map owns its keys, so the name is copied and need not outlive the call.
  colors[std::string(property)] = value;
}

void Material::SetFloat(std::string_view property, float value) {
  floats[std::string(property)] = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
  textures[std::string(property)] = std::move(value);
}

void Material::SetTextureOffset(std::string_view property, Vec2 value) {
  offsets[std::string(property)] = value;
}

}  // namespace tarvik
