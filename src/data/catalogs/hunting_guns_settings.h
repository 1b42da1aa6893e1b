#pragma once

#include "data/catalogs/catalog_entry.h"
#include "data/catalogs/resource_path.h"

namespace tarvik {

/// The guns that a player can own, their skins and the trap, in the order of the gun shop.
struct HuntingGunsSettings {
  static constexpr std::string_view FILE_NAME = "GunSettings";

  struct GunSkin {
    TexturePath texture;
    TexturePath icon;        ///< the gun in this skin
    bool secondary = false;  ///< it has a texture for the secondary slots too
    TexturePath secondaryTexture;
    LockType lockType = LockType::NONE;
    int cost = 0;

    static GunSkin FromJson(const Json& json);
  };

  struct GunState : CatalogEntry {
    std::string description;      ///< shown as it is in every language
    TexturePath icon;             ///< for a gun without skins
    TemplatePath objectTemplate;  ///< first person; "template" in the asset
    TemplatePath TPTemplate;      ///< third person
    int maxPackSize = 120;
    int clipSize = 30;
    int damage = 100;            ///< of one shot, shared among its bullets
    float fireRate = 30;         ///< shots a minute
    float fireTime = 1;          ///< reserved; see `FireTime`
    float spreadSM = 8;          ///< centimetres at 100 metres
    float penetrationValue = 0;  ///< reserved
    int ammoCost = 100;          ///< of one clip
    bool visible = true;         ///< listed in the shop
    std::vector<GunSkin> skins = std::vector<GunSkin>(1);  ///< the first is its own paint

    static GunState FromJson(const Json& json);

    /// Seconds between two shots.
    float FireTime() const { return 60 / fireRate; }
    bool Visible() const { return visible || Unlocked(); }
    /// A skin without textures when the gun has none.
    const GunSkin& CurrentSkin() const;
    const TexturePath& Icon() const { return skins.empty() ? icon : CurrentSkin().icon; }

    /// Won as a daily bonus.
    bool UnlockedByTime() const;
    void SetUnlockedByTime(bool value) const;
    /// In the clip and in reserve together; a new gun comes with four clips.
    int Ammo() const;
    void SetAmmo(int rounds) const;
    /// A stored index outside `skins` counts as 0.
    int CurrentSkinIndex() const;
    void SetCurrentSkinIndex(int index) const;
    bool SkinUnlocked(int index) const;
    void SetSkinUnlocked(int index, bool value) const;
  };

  struct TrapState {
    std::string name;
    std::string localizedId;
    std::string id = ID_UNDEFINED;
    TexturePath icon;
    TemplatePath objectTemplate;  ///< "template" in the asset
    int damage = 0;
    LockType priceType = LockType::DEFAULT;  ///< how each one is paid for
    int cost = 0;

    static TrapState FromJson(const Json& json);
  };

  float damageMultiplier = 1;  ///< on every bullet that hits an animal
  std::vector<GunState> guns;  ///< the first is a new player's
  TrapState trap;

  static const HuntingGunsSettings& Instance();
  static HuntingGunsSettings FromJson(const Json& json);

  const GunState* FindById(std::optional<std::string_view> id) const { return FindEntry(guns, id); }
};

}  // namespace tarvik
