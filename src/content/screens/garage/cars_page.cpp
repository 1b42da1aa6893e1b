/*
 * Builds the garage page where cars are browsed and bought, with a second panel for their
 * trailers. The functions here make the widgets and put them into the fields of
 * GarageGuiController, which also answers the arrows, while buying and selecting go to
 * GarageController. The car panel has to be built before it can be linked to the trailers, because
 * it makes the button that leads there.
 */
#include "content/screens/garage/garage_pages.h"
#include "content/screens/garage/shop_pieces.h"
#include "progression/analytics/analytics_event.h"
#include "progression/analytics/analytics_senders.h"
#include "progression/badges/update_ui.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/garage_gui_controller.h"

namespace tarvik {
namespace {

// Every row gets all three buttons, for buying, hitching and unhitching, and the holder keeps hold
// of each of them. Nothing here picks which one applies.
void AddTrailerRow(SceneObject& list, const std::string& id) {
  const auto row = ItemCard<TrailerButtonHolder>(list, id, LineLayout::Direction::Row).Height(132);
  row->icon = Picture(row, "Picture", {}, {130, 100});
  const auto details = Column(row, "Details").Grow().Gap(8).Align(Anchor::kLeft);
  row->nameText = Label(details, "Name");

  const auto line = Row(details, "Line").Height(Theme::kTouch).Gap(8);
  // The facts take up the free width, which pushes the buttons to the end of the line.
  const auto facts = Column(line, "Facts").Grow().Gap(2).Align(Anchor::kLeft);
  const auto load = Row(facts, "Load").Gap(8);
  Symbol(load, "Icon", Icon::Weight, 20).Tint(Theme::kGood);
  row->additionalTonnageText = Label(load, "Value").Tint(Theme::kGood);
  AddLock(row, facts);
  row->buyButton = TextButton(line, "Buy", "garage_buy", Look::Primary);
  row->useButton = TextButton(line, "Hitch", "garage_hitch", Look::Primary);
  row->unuseButton = TextButton(line, "Unhitch", "garage_unhitch");
}

// Makes one row for each trailer in the settings, in their order. The controller is given the
// container, not the single rows.
Piece<LineLayout> TrailersPanel(const Window& page, GarageGuiController& gui) {
  const auto panel = SidePanel(page, "Trailers").Size(480, 512);
  Label(panel, "Title", "garage_trailers", TextStyle::Heading);
  const ScrollingList list = ScrollList(panel, "List");
  for (const auto& trailer : CarsSettings::Instance().trailers)
    AddTrailerRow(list.items, trailer.id);
  gui.trailerButtonsContainer = list.items;
  return panel;
}

void AddTonnage(SceneObject& panel, GarageGuiController& gui) {
  const auto row = Row(panel, "Load").Align(Anchor::kBottomLeft).Snug();
  const StatBar tonnage = Stat(row, "Tonnage", "garage_tonnage");
  Widget::Of(tonnage.bar.Object().Parent()).SetGrow(1);
  tonnage.value->type = SliderText::SliderTextType::SHOW_VALUE_ONLY;
  const auto& cars = CarsSettings::Instance().cars;
  // The strongest car sets the end of the scale, so the bars of different cars can be compared: if
  // the best pulls 8 tonnes, one that pulls 2 is at 2 of 8. There must be at least one car, since
  // an empty list has no maximum.
  tonnage.bar->SetMaxValue(std::ranges::max(cars, {}, &CarsSettings::CarState::tonnage).tonnage);
  gui.tonnageSlider = tonnage.bar;
  gui.additionalTonnageText = Label(row, "Extra", {}, TextStyle::Number).Tint(Theme::kGood);
}

Piece<LineLayout> CarPanel(const GarageMenu& menu, const Window& page, GarageGuiController& gui) {
  const auto panel = SidePanel(page, "Car");
  const Browser browser = BrowserRow(panel);
  gui.carNameText = browser.name;
  gui.buttonPrevious = browser.previous;
  gui.buttonNext = browser.next;
  browser.previous->onClick.Add(gui, &GarageGuiController::PrevCar);
  browser.next->onClick.Add(gui, &GarageGuiController::NextCar);
  AddTonnage(panel, gui);

  // The arrows stay under the finger, whichever buttons a car has.
  const auto actions = Column(panel, "Actions").Height(140).Align(Anchor::kBottom);
  gui.trailersButton = TextButton(actions, "Trailers", "garage_trailers", Look::Plain, Icon::Truck);
  gui.trailersButton->Object().Add<GUIAnalyticsButton>(AnalyticsEvent::UI_OPEN_TRAILERS);
  // The panel is stored in the controller first, and the name here refers to that stored value.
  const ItemPanel& offer = gui.carsUISettings = OfferButtons(actions, browser.middle);
  offer.buttonUnlock->onClick.Add(menu.garage, &GarageController::OnBuySelectedCar);
  offer.buttonSelect->onClick.Add(menu.garage, &GarageController::ApplySelectedCar);
  return panel;
}

}  // namespace

void AddCarsPage(const GarageMenu& menu, GarageGuiController& gui) {
  const auto tile = menu.AddTile("Cars", "garage_cars", Icon::Car);
  tile.Add<GUIAnalyticsButton>(AnalyticsEvent::UI_OPEN_CARS);
  // The tile already opens the page and turns the view to the vehicle through this call, so only
  // the work special to cars is added below.
  const Window page =
      menu.AddViewPage("CarsPage", "garage_cars", tile, GarageView::Subject::Vehicle);
  gui.carsUI = page.group;
  tile->onClick.Add(gui, &GarageGuiController::UpdateCarUI);
  // This comes on top of the handlers from AddViewPage(), which bring back the home area and the
  // view of the garage.
  page.close->onClick.Add(menu.garage, &GarageController::ResetCar);

  // Has to come first, as it fills gui.trailersButton, which the next call and the last Flag()
  // use.
  const auto car = CarPanel(menu, page, gui);
  LeadsInto(page, gui.trailersButton, car, TrailersPanel(page, gui))
      ->onClick.Add(menu.garage, &GarageController::SelectCurrentTrailer);
  menu.Flag(tile, &UpdateUI::carsUpdateImage, &UpdateUI::ViewCarsUpdate);
  menu.Flag(gui.trailersButton, &UpdateUI::trailersUpdateImage, &UpdateUI::ViewTrailersUpdate);
}

}  // namespace tarvik
