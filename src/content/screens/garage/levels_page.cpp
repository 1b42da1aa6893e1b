/*
 * Builds the page where the player picks a level and hunts alone or online. `AddLevelsPage` places
 * the large button on the home screen, then makes a card for each level and pairs it with its
 * terms from the lockers asset by scene name. A card with terms gets a veil over its picture and a
 * locker component, whose events also switch the online button. The online menu has to be added
 * before the cards, which look it up while they are built.
 */
#include "content/levels/level.h"
#include "content/screens/garage/garage_pages.h"
#include "content/screens/garage/shop_pieces.h"
#include "data/scenes/scene_loader.h"
#include "online/lobby/online_level_ui.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "progression/badges/update_ui.h"
#include "progression/garage/garage_controller.h"
#include "progression/lockers/lockers.h"

namespace tarvik {
namespace {

// The component sits on the button that gets locked, while its buy button and price are built
// inside the veil.
LockerBehaviour& AddMoneyLocker(SceneObject& button, SceneObject& veil, const Json& terms) {
  terms.AllowOnly({"prefsTag", "cost"});
  auto& locker = button.Add<DefaultLockerBehaviour>();
  locker.prefsTag = terms["prefsTag"].As<std::string>();
  locker.cost = terms["cost"].AtLeast(0).As<int>();
  const PricedButton buy = BuyButton(veil, "Unlock", "garage_unlock");
  locker.buyButton = buy.button;
  locker.text = buy.price;
  return locker;
}

// It takes the same parameters as `AddMoneyLocker` and returns the same type, so that `LockLevel`
// can call either through one pointer.
LockerBehaviour& AddKillLocker(SceneObject& button, SceneObject& veil, const Json& terms) {
  terms.AllowOnly({"animal", "countToUnlock"});
  auto& locker = button.Add<AnimalLockerBehaviour>();
  locker.animal = ReadAnimalType(terms["animal"]);
  locker.countToUnlock = terms["countToUnlock"].AtLeast(0).As<int>();
  locker.formatLocalizedId = "garage_kills_needed";
  const auto notice = Row(veil, "Notice").Height(Theme::kTouch).Pad({12, 2});
  AddSurface(notice, Theme::kPanel);
  locker.text = Label(notice, "Demand").Grow().Align(Anchor::kCenter);
  locker.text->wrap = true;
  return locker;
}

/// The locker sits on the button for hunting alone, and the online one follows that.
void LockLevel(SceneObject& picture, Button& alone, Button& online, const Json& terms) {
  const auto veil = Column(picture, "Locked").Fill().Pad(Theme::kGap);
  AddSurface(veil, Theme::kNight.WithAlpha(0.45f));
  Picture(veil, "Icon", Icon::Lock, {kFit, 52}).Tint(Theme::kText);
  // Takes up the free height, so the padlock stays at the top and the buy button or notice that
  // follows lands at the bottom.
  Spacer(veil);

  // The presence of `cost` decides, not its value: a cost of 0 still gives a money locker. Terms
  // without it must describe a kill locker, with `animal` and `countToUnlock`.
  const auto add = terms["cost"].Exists() ? AddMoneyLocker : AddKillLocker;
  LockerBehaviour& locker = add(alone, veil, terms);
  locker.locker = veil;
  locker.onLocked.Add(online, [](Button& button) { button.interactable = false; });
  locker.onUnlocked.Add(online, [](Button& button) { button.interactable = true; });
}

void AddLevelCard(SceneObject& row, const Level& level, const Json& terms) {
  const auto card = Card(row, level.scene).Grow().Gap(Theme::kGap);
  const auto frame = Shape(card, "Frame", Color::Hex(0x9CC6DA), Theme::kRadius).Grow();
  frame->bottomTint = {0.55f, 0.55f, 0.45f};
  Picture(frame, "Picture", level.Picture()).Fill();
  Label(card, "Title", level.title, TextStyle::Title).Align(Anchor::kCenter);

  // Looked up once and captured by value, so the listeners of both buttons keep the number after
  // this function has returned.
  const int scene = Scenes::IndexOf(level.scene);
  const auto alone = TextButton(card, "Alone", "garage_alone", Look::Primary, Icon::User);
  // Added ahead of the listener that loads the scene, because the garage must know that the hunt
  // is offline before the load begins.
  alone->onClick.Add(Find<GarageController>(),
                     [](GarageController& garage) { garage.IsOnline(false); });
  alone->onClick.Add(Find<Drumo::SceneLoader>(),
                     [scene](Drumo::SceneLoader& loader) { loader.LoadSceneBehaviour(scene); });
  const auto online = TextButton(card, "Online", "garage_online", Look::Plain, Icon::Users);
  // `CurrentLevel` has to be set before `Play`, as all the cards share one online menu.
  online->onClick.Add(Find<OnlineLevelUI>(), [scene](OnlineLevelUI& menu) {
    menu.CurrentLevel = scene;
    menu.Play();
  });
  // A level with no entry in the asset has no terms, and so is open from the start.
  if (terms.Exists()) LockLevel(frame, alone, online, terms);
}

}  // namespace

void AddLevelsPage(const GarageMenu& menu) {
  const auto hunt = TextButton(menu.home, "Hunt", "garage_hunt", Look::Primary, Icon::Paw);
  hunt.Size(310, 112).Pin(Anchor::kBottomRight);
  LabelOf(hunt).fontSize = 38;
  IconOf(hunt).Box().SetSize(Vec2(44));

  const Window page = menu.AddPage("LevelsPage", "garage_levels");
  menu.Opens(hunt, page);
  menu.Flag(hunt, &UpdateUI::levelsUpdateImage, &UpdateUI::ViewLevelsUpdate);
  menu.badges.levelsCount = static_cast<int>(Level::All().size());
  // Must precede the loop below: each card calls `Find<OnlineLevelUI>()` as it is built, not when
  // it is tapped.
  menu.screen.Add<OnlineLevelUI>();

  const auto row = Row(page.body, "Levels").Grow().Gap(16);
  const Json lockers = Json::LoadAsset("Hunting/Lockers.json");
  for (const Level& level : Level::All()) AddLevelCard(row, level, lockers[level.scene]);
}

}  // namespace tarvik
