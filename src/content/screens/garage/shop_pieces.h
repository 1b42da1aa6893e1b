#pragma once

#include "content/screens/kit/kit.h"
#include "data/ui/slider_widgets.h"
#include "progression/garage/item_widgets.h"

/// What the garage's pages show their goods with.
namespace tarvik {

/// Coins and a sum. The piece is the row; `->` is the sum.
Piece<Text> Price(SceneObject& parent, Color ink = Theme::kAccent);

struct PricedButton {
  Piece<Button> button;
  Piece<Text> price;
};

/// A button with a caption and a price.
PricedButton BuyButton(SceneObject& parent, std::string name, const Phrase& phrase = "garage_buy",
                       Look look = Look::Primary);

/// Adds a padlock with a price to the card, and gives that row.
Piece<LineLayout> AddLock(ItemButton& holder, SceneObject& parent);

/// A card to tap, with a `Holder` that marks it in the theme's colours.
template <class Holder>
Piece<Holder> ItemCard(SceneObject& parent, std::string name,
                       LineLayout::Direction direction = LineLayout::Direction::Column) {
  SceneObject& card = CardButton(parent, std::move(name), direction);
  Piece(*card.Get<LineLayout>()).Pad(10).Gap(direction == LineLayout::Direction::Row ? 12 : 2);
  auto& holder = card.Add<Holder>();
  holder.button = card.Get<Image>();
  holder.defaultColor = Theme::kCard;
  holder.activeColor = Theme::kChosenCard;
  return holder;
}

/// The buy and the select button, of which one shows at a time. The padlock goes to `lockParent`.
ItemPanel OfferButtons(SceneObject& parent, SceneObject& lockParent);

/// A captioned bar with its value at the right.
struct StatBar {
  Piece<Slider> bar;
  Piece<SliderText> value;
};
StatBar Stat(SceneObject& parent, std::string name, const Phrase& caption);

/// A name between two arrows.
struct Browser {
  Piece<Button> previous;
  Piece<LineLayout> middle;
  Piece<Text> name;
  Piece<Button> next;
};
Browser BrowserRow(SceneObject& parent);

/// A panel at the right of a page that leaves the scene in view.
Piece<LineLayout> SidePanel(const Window& page, std::string name);

/// Makes `entry` show `details` in place of `overview`, and gives the button that leads back. That
/// covers the page's own back button meanwhile.
Piece<Button> LeadsInto(const Window& page, Button& entry, SceneObject& overview,
                        SceneObject& details);

}  // namespace tarvik
