/*
 * Adds a button that starts the guided hunt, and a tour that explains the garage page by page.
 * Each page pairs a spotlight on a widget of the menu with a popup, and the popup's button
 * completes the stage. The tour looks its subjects up by path, so the menu and the daily bonus
 * must be built before it.
 */
#include "content/levels/level.h"
#include "content/screens/garage/garage_menu.h"
#include "content/screens/progress/progress_screens.h"
#include "content/screens/progress/tutorial_pieces.h"
#include "platform/scene/scenes.h"
#include "progression/garage/garage_controller.h"
#include "progression/tutorials/in_game_tutorial.h"

namespace tarvik {
namespace {

// Returns the button, because the last page of the tour points at it.
SceneObject& OfferGuidedHunt(const GarageMenu& menu) {
  const auto button =
      TextButton(menu.home, "GuidedHunt", "tutorial_offer", Look::Plain, Icon::Study)
          .Width(310)
          .Pin(Anchor::kBottomRight, {0, 112 + Theme::kGap});
  auto& offer = menu.screen.Add<InGameTutorialController>();
  offer.prefsTag = Tutorials::kGuidedHunt;
  offer.tutorialScene = Scenes::IndexOf(Level::All().front().scene);
  // The controller decides when the offer is visible, and the event passes that on as the button's
  // active state.
  offer.onTutorialObjectActive.Add(button.Object(), &SceneObject::SetActive);
  // Added ahead of `StartTutorial`, so that the garage is already set to offline when the guided
  // hunt starts.
  button->onClick.Add(menu.garage, [](GarageController& garage) { garage.IsOnline(false); });
  button->onClick.Add(offer, &InGameTutorialController::StartTutorial);
  return button;
}

}  // namespace

void AddGarageTour(const GarageMenu& menu) {
  SceneObject& guidedHunt = OfferGuidedHunt(menu);
  SceneObject& popups = Tutorials::AddCanvas();
  auto& tour = SceneObject::Create("GarageTour").Add<TutorialController>();
  tour.prefsTag = Tutorials::kGarageTour;
  tour.runOnStart = true;

  // Stages are appended, so the order of the calls below is the order of the tour. The id names
  // the popup and also selects its texts.
  const auto page = [&](const char* id, SceneObject& subject) {
    SceneObject& popup = Tutorials::Popup(popups, id);
    Tutorials::AddNext(popup).onClick.Add(tour, &TutorialController::CompleteStage);
    tour.stages.push_back({Tutorials::Spotlight(subject), popup});
  };
  // The paths use the object names given by the menu, so renaming an object there breaks its page
  // here.
  const auto entry = [&](const char* path) -> SceneObject& {
    return menu.home.Object().FindChild(path);
  };
  page("tour_welcome", entry("Corner/Money"));
  page("tour_guns", entry("Dock/Guns"));
  page("tour_cars", entry("Dock/Cars"));
  page("tour_quests", entry("Dock/Quests"));
  page("tour_hunt", entry("Hunt"));
  page("tour_guided", guidedHunt);

  // The bonus opens by itself, and would cover what the tour points at.
  SceneObject& bonus = menu.overlay.Object().FindChild("DailyBonus");
  // Switches off the whole area, the bonus controller included, and not just the dialog.
  // Completing the tour switches it on again.
  tour.events.activate.Add(bonus, [](SceneObject& self) { self.SetActive(false); });
  tour.events.complete.Add(bonus, [](SceneObject& self) { self.SetActive(true); });
}

}  // namespace tarvik
