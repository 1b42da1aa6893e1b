/*
 * Supplies the building blocks that the garage's pages share: prices, buy buttons, padlocks, stat
 * bars, name browsers and side panels. Most functions create widgets under a given parent and
 * return handles to the parts that a caller has to fill or connect. `Price` is the base for
 * `BuyButton` and `AddLock`, and `OfferButtons` builds on `BuyButton`. `LeadsInto` also adds
 * behaviour, switching between two views of one page.
 */
#include "content/screens/garage/shop_pieces.h"

#include "data/app/back_button.h"

namespace tarvik {

Piece<Text> Price(SceneObject& parent, Color ink) {
  const auto row = Row(parent, "Price").Gap(6);
  Symbol(row, "Icon", Icon::Coins, 18).Tint(ink);
  const auto sum = Label(row, "Sum").Tint(ink);
  sum->font = Font::Bold;
  // Pairs the row's object with the text's component. Hiding the piece therefore hides the coins
  // along with the sum, while `->` reaches the number alone.
  return {row, *sum};
}

PricedButton BuyButton(SceneObject& parent, std::string name, const Phrase& phrase, Look look) {
  const auto button = TextButton(parent, std::move(name), phrase, look);
  LabelOf(button).wrap = false;
  // The sum has to stand out from the button's fill, so a primary button gets the ink meant for
  // the accent colour and any other look gets the accent itself.
  return {button, Price(button, look == Look::Primary ? Theme::kOnAccent : Theme::kAccent)};
}

Piece<LineLayout> AddLock(ItemButton& holder, SceneObject& parent) {
  const auto lock = Row(parent, "Lock").Gap(10);
  Symbol(lock, "Icon", Icon::Lock, 20).Tint(Theme::kMuted);
  const auto price = Price(lock);
  holder.lockObject = lock;
  holder.moneyPrice = price;
  holder.moneyPriceText = price;
  return lock;
}

ItemPanel OfferButtons(SceneObject& parent, SceneObject& lockParent) {
  const PricedButton buy = BuyButton(parent, "Buy");
  const auto lock = Symbol(lockParent, "Lock", Icon::Lock, 26).Tint(Theme::kAccent);
  // The row may already have children, such as the gun's name, so the padlock is moved to the
  // front.
  lock.Object().SetSiblingIndex(0);
  // Braced initialisers run from left to right, so the select button is created after the buy
  // button.
  return {.buttonUnlock = buy.button,
          .buttonSelect = TextButton(parent, "Select", "garage_select", Look::Primary, Icon::Check),
          .lockObject = lock,
          .moneyPrice = buy.price,
          .otherPrice = Label(buy.button, "OtherPrice").Tint(Theme::kOnAccent),
          .moneyPriceText = buy.price};
}

StatBar Stat(SceneObject& parent, std::string name, const Phrase& caption) {
  const auto column = Column(parent, std::move(name)).Gap(6);
  Label(column, "Caption", caption, TextStyle::Caption);
  const auto bar = ProgressBar(column, "Bar");
  // A child of the bar, but offset from its corner so that it stands clear of the bar itself.
  const auto text = Label(bar, "Value").At(Anchor::kTopRight, {0, 35});
  text->fontSize = 20;
  auto& value = text.Add<SliderText>();
  value.type = SliderText::SliderTextType::NONE;
  return {bar, value};
}

Browser BrowserRow(SceneObject& parent) {
  const auto row = Row(parent, "Browser").Gap(8);
  // Each arrow has a slot, so that the name stays put when one is hidden.
  const auto arrow = [&](const char* name, Icon icon) {
    return IconButton(AddWidget(row, "Slot", Vec2(Theme::kTouch)).Object(), name, icon,
                      Look::Plain);
  };
  const auto previous = arrow("Previous", Icon::ChevronLeft);
  const auto middle = Row(row, "Middle").Grow().Gap(8).Align(Anchor::kCenter);
  const auto name = Label(middle, "Name", {}, TextStyle::Heading).Align(Anchor::kCenter);
  // The right arrow is created here, after the other parts, which makes it the last in the row.
  // Creating it next to the left one would put both in front of the name.
  return {previous, middle, name, arrow("Next", Icon::ChevronRight)};
}

Piece<LineLayout> SidePanel(const Window& page, std::string name) {
  const auto panel = Panel(page.body, std::move(name));
  panel.Object().Get<Image>()->color = Theme::kNight.WithAlpha(0.94f);
  return panel.Width(440).Gap(14).At(Anchor::kBottomRight);
}

Piece<Button> LeadsInto(const Window& page, Button& entry, SceneObject& overview,
                        SceneObject& details) {
  const auto back = IconButton(page.group, "Back", Icon::ChevronLeft, Look::Plain);
  back.Pin(Anchor::kTopLeft).Hidden().Add<BackButton>();
  // Only `details` is switched off here; `overview` is expected to be active already, so that
  // exactly one of the two shows.
  details.SetActive(false);
  // Holds `Ref` copies because the listeners run long after the parameters have gone. Each
  // listener in turn keeps its own copy of this function.
  const auto showDetails = [overview = Ref<SceneObject>(overview),
                            details = Ref<SceneObject>(details),
                            back = Ref<SceneObject>(back.Object())](bool shown) {
    overview->SetActive(!shown);
    details->SetActive(shown);
    back->SetActive(shown);
  };
  entry.onClick.Add([=] { showDetails(true); });
  back->onClick.Add([=] { showDetails(false); });
  return back;
}

}  // namespace tarvik
