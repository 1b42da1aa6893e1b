/*
 * Builds the daily bonus dialog, with one card for each day in `DailyBonusSettings`, and the menu
 * tile that opens it. `AddDay` makes a card and lets `AddGift` choose the stage component for the
 * kind of gift. It then hands that stage the widgets for its states through the common base
 * `TimedBonusStage`. A `TimedBonusController` on the surrounding area receives the dialog and the
 * countdown, and its event switches the badge on the tile.
 */
#include "content/screens/garage/garage_menu.h"
#include "content/screens/progress/progress_screens.h"
#include "data/catalogs/cars_settings.h"
#include "progression/bonus/daily_bonus_settings.h"
#include "progression/bonus/timed_bonus_controller.h"
#include "progression/bonus/timed_bonus_stages.h"

namespace tarvik {
namespace {

using Day = DailyBonusSettings::Day;
using Gift = DailyBonusSettings::Gift;

// The money card uses these two heights as well, so pictures and captions line up across the week
// whatever the gifts are.
constexpr float kPictureHeight = 100;
constexpr float kCaptionHeight = 72;

Piece<Image> GiftPicture(SceneObject& card, Sprite sprite = {}) {
  return Picture(card, "Picture", std::move(sprite), {kFit, kPictureHeight});
}

Piece<Text> GiftName(SceneObject& card, const Phrase& phrase = {}) {
  const auto name = Label(card, "Name", phrase, TextStyle::Paragraph);
  name->fontSize = 17;
  return name.Height(kCaptionHeight).Align(Anchor::kCenter);
}

// Only the amount is set here. The sum's label is left empty for the stage to fill.
TimedBonusStage& AddMoney(SceneObject& card, const Day& day) {
  auto& stage = card.Add<MoneyTimedBonus>();
  stage.money = day.money;
  SceneObject& frame = AddWidget(card, "Frame", {kFit, kPictureHeight}).Object();
  Symbol(frame, "Icon", Icon::Coins, 56).Tint(Theme::kAccent).At(Anchor::kCenter);
  stage.moneyText =
      Label(card, "Sum", {}, TextStyle::Number).Height(kCaptionHeight).Align(Anchor::kCenter);
  return stage;
}

TimedBonusStage& AddCar(SceneObject& card, const Day& day) {
  auto& stage = card.Add<CarTimedBonusStage>();
  stage.carId = day.id;
  const CarsSettings::CarState* car = CarsSettings::Instance().FindById(day.id);
  GiftPicture(card, Resources::Load<Texture>("Icons/Cars/" + day.id));
  // An id that the catalogue doesn't know gives an empty name, and the card is still built.
  GiftName(card, car ? Phrase(car->localizedId) : Phrase());
  return stage;
}

/// For the kinds that fill in their own picture and name.
template <class Stage>
TimedBonusStage& AddItem(SceneObject& card, const Day& day, std::string Stage::*id) {
  // The pointer to member lets one template serve stages whose id fields have different names,
  // such as `gunId` and `trailerId`.
  auto& stage = card.Add<Stage>();
  stage.*id = day.id;
  stage.image = GiftPicture(card);
  stage.nameText = GiftName(card);
  return stage;
}

// The last line takes whatever is not money, a car or a gun, and treats it as a trailer. A new
// kind of gift needs its own test above it.
TimedBonusStage& AddGift(SceneObject& card, const Day& day) {
  if (day.gift == Gift::Money) return AddMoney(card, day);
  if (day.gift == Gift::Car) return AddCar(card, day);
  if (day.gift == Gift::Gun) return AddItem(card, day, &GunTimedBonusStage::gunId);
  return AddItem(card, day, &TrailerTimedBonusStage::trailerId);
}

void AddDay(SceneObject& week, const Day& day) {
  // Counted before the card is added: the first card finds no children and becomes day 1. The grid
  // must therefore hold nothing but days, and this line has to stay ahead of `Card`.
  const std::string number = std::to_string(week.ChildCount() + 1);
  const auto card = Card(week, "Day" + number).Pad(8).Gap(4);
  TimedBonusStage& stage = AddGift(card, day);

  // A plain widget and not a row, so the claim button, the check mark and the day's number lie in
  // the same place. The stage gets all three, to show the one that fits its state.
  SceneObject& foot = AddWidget(card, "State", {kFit, Theme::kTouch}).Object();
  const auto claim = TextButton(foot, "Claim", "bonus_claim", Look::Primary).Fill();
  Piece(*claim.Object().Get<LineLayout>()).Pad(6);
  // Bound through the base class, so this one line serves all kinds of gift.
  claim->onClick.Add(stage, &TimedBonusStage::Earn);
  stage.earn = claim;
  stage.earned = Symbol(foot, "Claimed", Icon::Check, 38).Tint(Theme::kGood).At(Anchor::kCenter);
  stage.dayText = Row(foot, "Waiting").Fill().Gap(6).Align(Anchor::kCenter);
  Label(stage.dayText, "Word", "bonus_day").Tint(Theme::kMuted);
  Label(stage.dayText, "Number", Verbatim(number)).Tint(Theme::kMuted);
}

}  // namespace

// The garage tour finds the area by its name, "DailyBonus", to switch it off while it runs.
void AddDailyBonus(const GarageMenu& menu) {
  // The timer must run while the dialog is hidden, so it lives one level above.
  const auto root = Area(menu.overlay, "DailyBonus");
  auto& bonus = root.Add<TimedBonusController>();
  const Window dialog = Dialog(root, "Bonus", "bonus_title", 1150);
  bonus.mainUI = dialog.group;
  bonus.timeText = Readout(dialog.tools, "Countdown", Icon::Clock);
  Balance(dialog.tools);

  const std::vector<Day>& days = DailyBonusSettings::Instance().days;
  Label(dialog.body, "Rule", "bonus_rule", TextStyle::Paragraph).Tint(Theme::kMuted);
  // As many columns as days, so the week stays in one row however many the settings list.
  const auto week = Grid(dialog.body, "Days", static_cast<int>(days.size()), {kFit, 262}).Gap(8);
  for (const Day& day : days) AddDay(week, day);

  const auto tile = menu.AddTile("OpenBonus", "bonus_tile", Icon::Gift);
  tile->onClick.Add(dialog.group, &GUIGroup::Show);
  // The event's value becomes the badge's active state, so the mark shows while a bonus is
  // available and goes when it is not.
  bonus.onBonusAvailable.Add(Badge(tile, "Badge", Verbatim("!")).Object(), &SceneObject::SetActive);
}

}  // namespace tarvik
