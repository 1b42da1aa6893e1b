#pragma once

#include "data/catalogs/catalog_entry.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The widgets with which the garage's screens show what can be bought and chosen.
namespace tarvik {

/// What all item buttons have. The `Button` is on the same object.
class ItemButton : public Component {
 public:
  Ref<Image> button;  ///< its colour marks the item's state
  Color defaultColor = kBlack;
  Color activeColor = kGreen;
  Ref<Image> icon;
  Ref<SceneObject> lockObject;
  Ref<SceneObject> moneyPrice;
  Ref<Text> moneyPriceText;

  /// The click of the button, with its earlier handlers taken off.
  Event<>& FreshClick();
  void ShowLock(LockType type, int cost, bool owned);
  /// The item in use stands out fully, and one that is only being looked at by half.
  void Mark(bool inUse, bool onShow);
};

class GunSkinButtonHolder : public ItemButton {};

class ButtonInfoHolder : public ItemButton {
 public:
  Ref<Text> nameText;
};

class TrailerButtonHolder : public ButtonInfoHolder {
 public:
  Ref<Text> additionalTonnageText;
  Ref<Button> useButton;
  Ref<Button> unuseButton;
  Ref<Button> buyButton;
};

class CustomizeItemInfoHolder : public ButtonInfoHolder {
 public:
  Ref<SceneObject> number;
  Ref<SceneObject> cross;
  Color iconColor = kWhite;
  Color noColor = kClear;
};

/// The lock and price panel of the item on show.
struct ItemPanel {
  Ref<Button> buttonUnlock;
  Ref<Button> buttonSelect;
  Ref<SceneObject> lockObject;
  Ref<SceneObject> moneyPrice;
  Ref<Text> otherPrice;
  Ref<Text> moneyPriceText;

  void LockState(LockType type, bool unlocked);
  /// The whole panel for a catalog entry. One that is in use cannot be selected again.
  void Show(const CatalogEntry& entry, bool inUse);
};

/// Shows each holder that has an item, after `fill(holder, item, index)`, and hides the rest.
template <class Holder, class Item, class Fill>
void FillButtons(const std::vector<Ref<Holder>>& holders, const std::vector<Item>& items,
                 Fill fill) {
  for (int i = 0; i < std::ssize(holders); ++i) {
    holders[i]->Object().SetActive(i < std::ssize(items));
    if (i < std::ssize(items)) fill(*holders[i], items[i], i);
  }
}

/// Shows the arrows that lead somewhere from `index` in a list of `count`.
void ShowArrows(Button& previous, Button& next, int index, int count);

}  // namespace tarvik
