#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace tarvik {

class Texture;

/// How a surface is drawn: its vertex colours times `kColor` times `kMainTexture`, lit or not,
/// plus `kEmission`. A property of any other name is kept, but changes nothing on the screen.
class Material {
 public:
  enum class Shading {
    Lit,
    Faceted,  ///< lit, each triangle in one shade even where vertices are shared
    Unlit,
    Water,  ///< lit, with ripples that drift with the offset of `kMainTexture` and with time
  };
  enum class Blend { Opaque, Transparent, Additive };

  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmission = "_EmissionColor";
  static constexpr std::string_view kMainTexture = "_MainTex";
  /// Metres that a point one metre above the mesh's origin sways in the wind.
  static constexpr std::string_view kSway = "_Sway";
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  std::string name;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  /// Lower queues are drawn first. The sky comes before the first thing that is not opaque.
  int renderQueue = kOpaqueQueue;
  bool twoSided = false;
  bool fogged = true;

  static std::shared_ptr<Material> Lit(Color color = kWhite);
  static std::shared_ptr<Material> Unlit(Color color = kWhite);
  /// Lit, and see-through by its alpha.
  static std::shared_ptr<Material> Transparent(Color color);
  /// Unlit, two-sided and added to what lies behind: flashes, beams and glows.
  static std::shared_ptr<Material> Additive(Color color);
  static std::shared_ptr<Material> Water(Color color);
  /// The one plain lit material, which shows a mesh in its vertex colours.
  static const std::shared_ptr<Material>& Default();

  Color GetColor(std::string_view property, Color otherwise = kWhite) const;
  float GetFloat(std::string_view property, float otherwise = 0) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
  void SetTextureOffset(std::string_view property, Vec2 value);

 private:
  template <class Value>
  using Properties = std::map<std::string, Value, std::less<>>;

  Properties<Color> colors;
  Properties<float> floats;
  Properties<std::shared_ptr<Texture>> textures;
  Properties<Vec2> offsets;
};

}  // namespace tarvik
