/*
 * Puts together the garage's main menu and offers the pieces that its pages are built from.
 * Frame() lays out the screen and finds the controller, and BuildGarageMenu() passes the result to
 * one function after another, each of which adds its own tile, page or dialog. A page opened
 * through Opens() switches the home area off and its close button switches it on again. The garage
 * controller, the orbit control and the player's money must be in the scene beforehand, since they
 * are looked up here.
 */
#include "content/screens/garage/garage_menu.h"

#include "content/screens/garage/garage_pages.h"
#include "content/screens/progress/progress_screens.h"
#include "content/screens/services/services.h"
#include "data/save/player_money.h"
#include "progression/badges/update_ui.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/garage_gui_controller.h"
#include "progression/garage/mouse_orbit_improved.h"
#include "progression/shop/shop_behaviour.h"

namespace tarvik {
namespace {

constexpr int kLongestName = 16;

void AddOrbitSurface(SceneObject& parent) {
  const auto surface = DragSurface(parent, "Orbit");
  surface->onDrag.Add(Find<MouseOrbitImproved>(), &MouseOrbitImproved::OnDrag);
  // The surface goes behind its siblings, or it would take the touches meant for the buttons.
  surface.Object().SetSiblingIndex(0);
}

/// Darkens the picture behind the logo and behind the dock.
void AddShade(SceneObject& home) {
  const auto top = Shape(home, "TopShade", Theme::kNight.WithAlpha(0.7f), 0);
  const auto foot = Shape(home, "FootShade", top->color, 0);
  // Both shapes fade to nothing at their bottom edge. The lower one is turned by 180 degrees, so
  // that its dark edge lies at the foot of the screen and its clear one points up.
  top->bottomTint = foot->bottomTint = kWhite.WithAlpha(0);
  top.Box().SetAnchors({0, 0.76f}, Anchor::kTopRight);
  foot.Box().SetAnchors(Anchor::kBottomLeft, {1, 0.3f}).Object().Rotate({0, 0, 180});
}

GarageMenu Frame() {
  const auto screen = ScreenCanvas("Menu");
  const auto home = Area(screen, "Home");
  AddShade(home);
  AddOrbitSurface(home);
  Label(home, "Logo", Verbatim("TARVIK"), TextStyle::Display).Pin(Anchor::kTop, {0, -8})->fontSize =
      56;
  // The fields are filled in this order, which is also the order of the areas on the screen: pages
  // come over the home area, and the overlay over both. The rail starts one button and a gap down,
  // to leave room for the corner.
  return {.garage = Find<GarageController>(),
          .badges = home.Add<UpdateUI>(),
          .screen = screen,
          .home = home,
          .dock = Row(home, "Dock").Pin(Anchor::kBottomLeft),
          .rail = Column(home, "Rail").Pin(Anchor::kTopRight, {0, Theme::kTouch + Theme::kGap}),
          .corner = Row(home, "Corner").Pin(Anchor::kTopRight),
          .pages = Area(screen, "Pages"),
          .overlay = Area(screen, "Overlay")};
}

void AddNameField(const GarageMenu& menu, GarageGuiController& gui) {
  const auto field = TextField(menu.home, "Name", "garage_name", kLongestName);
  field.Width(300).Pin(Anchor::kTopLeft).Object().Get<Image>()->color = Theme::kPanel;
  // Moved to the front of the row, so the icon stands before the text.
  Symbol(field, "User", Icon::User, 24).Tint(Theme::kAccent).Object().SetSiblingIndex(0);
  field->onEndEdit.Add(gui, &GarageGuiController::SetName);
  gui.nameUI = field;
}

}  // namespace

// Each call makes a new readout with its own subscription, so the home corner and every page can
// show one.
Piece<Text> Balance(SceneObject& parent) {
  const auto chip = Readout(parent, "Money", Icon::Coins);
  chip.Object().Get<Image>()->color = Theme::kPanel;
  Find<PlayerMoney>()->onMoneyUpdate.Add(*chip, &Text::SetText);
  return chip;
}

Piece<Button> GarageMenu::AddTile(std::string name, const Phrase& phrase, Icon icon) const {
  const auto tile = CardButton(dock, std::move(name)).Size(152, 112);
  tile.Object().Get<Image>()->color = Theme::kPanel;
  Piece(*tile.Object().Get<LineLayout>()).Pad(10).Gap(6).Align(Anchor::kCenter);
  Symbol(tile, "Icon", icon, 42).Tint(Theme::kAccent);
  Label(tile, "Label", phrase).Align(Anchor::kCenter);
  return tile;
}

Piece<Button> GarageMenu::AddRailButton(std::string name, Icon icon) const {
  return IconButton(rail, std::move(name), icon, Look::Plain);
}

Window GarageMenu::AddPage(std::string name, const Phrase& title) const {
  const Window page = Page(pages, std::move(name), title);
  Balance(page.tools);
  return page;
}

// The page has a clear background to let the garage show through, and so the title needs a shadow
// to stay readable.
Window GarageMenu::AddViewPage(std::string name, const Phrase& title, Button& entry,
                               GarageView::Subject subject) const {
  const Window page = Page(pages, std::move(name), title, kClear);
  Balance(page.tools);
  page.title->shadow = kBlack.WithAlpha(0.7f);
  // The home area's own surface is switched off along with it while the page is open, so the page
  // needs another.
  AddOrbitSurface(page.group);
  Opens(entry, page);
  GarageView& view = Find<GarageView>();
  entry.onClick.Add(view, [subject](GarageView& view) { view.Look(subject); });
  page.close->onClick.Add(view, [](GarageView& view) { view.Look(GarageView::Subject::Garage); });
  return page;
}

void GarageMenu::Opens(Button& entry, const Window& page) const {
  entry.onClick.Add(home.Object(), [](SceneObject& home) { home.SetActive(false); });
  entry.onClick.Add(*page.group, &GUIGroup::Show);
  page.close->onClick.Add(home.Object(), [](SceneObject& home) { home.SetActive(true); });
}

// The caller names the field that keeps the badge and the method to run on a click, as in
// carsUpdateImage with ViewCarsUpdate. One function can thus serve every entry.
void GarageMenu::Flag(Button& entry, Ref<SceneObject> UpdateUI::*badge,
                      void (UpdateUI::*view)()) const {
  badges.*badge = Badge(entry, "Badge", Verbatim("!"));
  entry.onClick.Add(badges, view);
}

void BuildGarageMenu() {
  const GarageMenu menu = Frame();
  // Made before the name field and the pages, which store their widgets in it.
  auto& gui = menu.screen.Add<GarageGuiController>();
  gui.mainUI = menu.home;
  AddNameField(menu, gui);
  // The corner is a row filled in the order of the calls, so the balance and the shop button come
  // before settings and quit.
  Balance(menu.corner);
  IconButton(menu.corner, "OpenShop", Icon::Plus, Look::Plain)->onClick.Add(&ShopBehaviour::Show);

  AddGunsPage(menu);
  AddCarsPage(menu, gui);
  AddCharactersPage(menu, gui);
  AddQuestsPage(menu);
  AddDailyBonus(menu);
  AddLevelsPage(menu);
  AddServiceMenu(menu.rail);
  AddSettings(menu);
  AddQuit(menu);
  AddGarageTour(menu);
}

}  // namespace tarvik
