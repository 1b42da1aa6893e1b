/*
 * Builds the garage page where hunters are browsed, bought and dressed. One panel shows the
 * character, and its button leads to a second one with tabs for groups and cells for items.
 * CharacterChoiceUI holds the widgets of both and answers the arrows, while unlocking and applying
 * go to GarageController. The tabs and cells are made once, enough for the largest wardrobe, and
 * serve all the characters.
 */
#include "content/screens/garage/garage_pages.h"
#include "content/screens/garage/shop_pieces.h"
#include "platform/core/format.h"
#include "progression/badges/update_ui.h"
#include "progression/garage/character_choice_ui.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/garage_gui_controller.h"

namespace tarvik {
namespace {

/// The most groups that a character has, and the most items that a group has.
struct WardrobeSize {
  size_t groups = 0;
  size_t items = 0;
};

// The two maxima are taken apart and may come from different characters: one with 2 groups of 9
// items and another with 4 groups of 5 give 4 and 9. Without characters both stay zero, and the
// panel has no tabs or cells.
WardrobeSize LargestWardrobe() {
  WardrobeSize size;
  for (const auto& character : CharacterSettings::Instance().characters) {
    size.groups = std::max(size.groups, character.customizationGroups.size());
    for (const auto& group : character.customizationGroups) {
      size.items = std::max(size.items, group.customizations.size());
    }
  }
  return size;
}

// Numbers in names count from 1, while the lists they go into count from 0, so "Group1" is index
// 0.
Piece<ButtonInfoHolder> GroupTab(SceneObject& row, size_t number) {
  const auto tab = ItemCard<ButtonInfoHolder>(row, Format("Group{0}", number)).Grow();
  tab->icon = Picture(tab, "Picture").Grow();
  AddLock(tab, tab);
  return tab;
}

Piece<CustomizeItemInfoHolder> ItemCell(SceneObject& grid, size_t number) {
  const auto cell = ItemCard<CustomizeItemInfoHolder>(grid, Format("Item{0}", number));
  cell->icon = Picture(cell, "Picture").Grow();
  AddLock(cell, cell).Align(Anchor::kCenter);
  cell->number =
      Label(cell, "Number", Verbatim(std::to_string(number))).At(Anchor::kTopLeft, {12, -8});
  // The cross takes the same corner as the number, so the two are not meant to be read together.
  cell->cross =
      Symbol(cell, "Cross", Icon::Ban, 24).Tint(Theme::kMuted).At(Anchor::kTopLeft, {12, -12});
  return cell;
}

// The order in which tabs and cells are pushed is their index in the lists of the controller, so
// it must match the order on the screen.
Piece<LineLayout> WardrobePanel(const Window& page, CharacterChoiceUI& choice) {
  const WardrobeSize size = LargestWardrobe();
  const auto panel = SidePanel(page, "Wardrobe").Height(540);
  const auto tabs = Row(panel, "Groups").Height(88);
  for (size_t i = 1; i <= size.groups; ++i) choice.buttonCustomGroups.push_back(GroupTab(tabs, i));
  Divider(panel);
  const auto grid = Grid(panel, "Items", 2, {kFit, 145}).Grow();
  for (size_t i = 1; i <= size.items; ++i) choice.buttonCustomItems.push_back(ItemCell(grid, i));

  const PricedButton buy = BuyButton(panel, "Buy");
  choice.buySkinButton = buy.button;
  choice.buySkinMoney = buy.price;
  return panel;
}

Piece<LineLayout> CharacterPanel(const GarageMenu& menu, const Window& page,
                                 CharacterChoiceUI& choice) {
  const auto panel = SidePanel(page, "Character");
  const Browser browser = BrowserRow(panel);
  choice.nameText = browser.name;
  choice.buttonPrevious = browser.previous;
  choice.buttonNext = browser.next;
  browser.previous->onClick.Add(choice, &CharacterChoiceUI::PrevCharacter);
  browser.next->onClick.Add(choice, &CharacterChoiceUI::NextCharacter);

  const auto actions = Column(panel, "Actions").Height(140).Align(Anchor::kBottom);
  choice.customizeButton =
      TextButton(actions, "Customize", "garage_customize", Look::Plain, Icon::Brush);
  // A reference to the panel stored in the controller, so the handlers below go on the buttons it
  // will use.
  const ItemPanel& offer = choice.charsUISettings = OfferButtons(actions, browser.middle);
  offer.buttonUnlock->onClick.Add(menu.garage, &GarageController::UnlockCharacter);
  offer.buttonSelect->onClick.Add(menu.garage, &GarageController::ApplyCharacter);
  return panel;
}

}  // namespace

void AddCharactersPage(const GarageMenu& menu, GarageGuiController& gui) {
  const auto tile = menu.AddTile("Hunters", "garage_hunters", Icon::User);
  const Window page =
      menu.AddViewPage("HuntersPage", "garage_hunters", tile, GarageView::Subject::Hunter);
  // The controller sits on the screen's own object, not on the page, and has to exist before the
  // panels fill its fields.
  auto& choice = menu.screen.Add<CharacterChoiceUI>();
  gui.characterUI = page.group;
  tile->onClick.Add(choice, &CharacterChoiceUI::UpdateCharacterUI);
  page.close->onClick.Add(menu.garage, &GarageController::ResetCharacter);

  const auto character = CharacterPanel(menu, page, choice);
  // Read only after CharacterPanel() has made the button. Before that the field refers to nothing.
  Button& customize = choice.customizeButton;
  LeadsInto(page, customize, character, WardrobePanel(page, choice))
      ->onClick.Add(menu.garage, [](GarageController& garage) { garage.SetModelCustomization(); });
  // Each visit to the wardrobe starts at the first group, whichever tab was chosen last.
  customize.onClick.Add(choice, [](CharacterChoiceUI& choice) { choice.OnGroupSelected(0); });
  menu.Flag(tile, &UpdateUI::charactersCountImage, &UpdateUI::ViewCharactersUpdate);
  menu.Flag(customize, &UpdateUI::customizationImage, &UpdateUI::ViewCustomiztionUpdate);
}

}  // namespace tarvik
