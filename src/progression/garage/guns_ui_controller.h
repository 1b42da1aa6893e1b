#pragma once

#include "data/catalogs/hunting_guns_settings.h"
#include "progression/garage/item_widgets.h"

namespace tarvik {

class GUIGroup;
class StatsHolder;

/// The gun shop: guns, their skins, ammunition and traps. Its gun and skin buttons are the holders
/// below its object, in the order of the catalog.
class GunsUIController : public Component {
 public:
  using GUISettings = ItemPanel;
  using GunState = HuntingGunsSettings::GunState;

  Event<> onClosed;
  Ref<SceneObject> buttonsContainer;  ///< inside a scroll view
  GUISettings gunsUISettings;
  Ref<SceneObject> mainUI;
  Ref<SceneObject> paintUI;
  Ref<Text> gunNameText;
  Ref<Text> gunDescriptionText;
  GUISettings skinsUISettings;
  Ref<GUIGroup> buySkinPopup;
  Ref<SceneObject> ammoUI;
  Ref<Text> ammoPackText;  ///< the rounds that one purchase adds
  Ref<Text> ammoPriceText;
  Ref<Text> ammoText;
  Ref<StatsHolder> selectedStats;
  Ref<Image> gunImage;
  Ref<Text> trapsCountText;
  Ref<Text> trapPriceText;

  /// The gun on show.
  const GunState& CurrentGunState() const { return GunAt(-1); }

  // For the operations on a gun, the index -1 stands for the one on show.
  void OnGunSelected(int index);
  void SelectCurrentGun();
  /// Scrolls the list to the gun on show.
  void FocusCurrentGun();
  void ApplySelectedGun();
  void UnlockSelectedGun() { OnGunBought(-1); }
  /// At the end of the frame.
  void OnGunBought(int index) { StartRoutine(BuyGun(index < 0 ? gunIndex : index)); }

  /// Applies a skin that is owned, and offers one that is not.
  void OnGunSkinSelected(int index);
  /// An index outside the skins stands for the one on show.
  void ApplySkin(int index);
  /// At the end of the frame.
  void OnSkinBought(int index) { StartRoutine(BuySkin(&CurrentGunState(), index)); }

  void BuyAmmoForSelectedGun() { OnAmmoBought(-1); }
  void OnAmmoBought(int index);
  void OnTrapBought();

  void UpdateUI(bool reloadGunUI);
  void UpdateCurrentGunUI(bool reloadImage);
  void UpdateSkinsUI();
  void Close() { onClosed.Raise(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  const GunState& GunAt(int index) const;
  void OfferSkin(const HuntingGunsSettings::GunSkin& skin);
  void ShowSupplies();
  Routine BuyGun(int index);
  Routine BuySkin(const GunState* gun, int index);

  int gunIndex = 0;
  int skinIndex = 0;  ///< of the skin on show, which may be a locked one
  std::vector<Ref<ButtonInfoHolder>> buttons;
  std::vector<Ref<GunSkinButtonHolder>> skinButtons;
};

}  // namespace tarvik
