/*
 * Builds three sample screens: a HUD placed straight on the given screen, and a shop page and a
 * settings dialog that are returned as windows for the caller to show. Each function makes a
 * parent first and hands it, or a slot of it such as page.body, to the builders of its children.
 * Object names, shortcuts and the order of options count as part of the contract, since the kit
 * tests find and drive controls by them.
 */
#pragma once

#include "content/screens/kit/kit.h"

/// Every piece of the kit on three screens.
namespace tarvik::Gallery {

inline void AddHud(SceneObject& screen) {
  DragSurface(screen, "Aim");
  const auto status = Row(screen, "Status").Pin(Anchor::kTopLeft);
  IconButton(status, "Pause", Icon::Pause).Shortcut(Key::Escape);
  Readout(status, "Money", Icon::Coins)->SetText("12 450");
  const auto health = Chip(status, "Health").Size(260, 50);
  Symbol(health, "Icon", Icon::Heart, 22).Tint(Theme::kDanger);
  ProgressBar(health, "Bar", Theme::kGood).Grow()->SetValue(0.7f);

  const auto map = Shape(screen, "Map", kClear).Size(170, 170).Pin(Anchor::kTopRight);
  // The land below is 300 wide in a map of 170 and turned by 30 degrees, so it runs past the
  // edges; the mask cuts it to the map's rounded outline.
  map.Add<Mask>().cornerRadius = Theme::kRound;
  Shape(map, "Land", Theme::kGood, 0).Size(300, 90).Object().Rotate({0, 0, 30});
  const auto timer = Shape(screen, "Timer", Theme::kAccent).Size(90, 90).Pin(Anchor::kLeft);
  // With a radial fill the amount is a share of the turn: 0.65 covers about 234 of 360 degrees.
  timer->fill = Image::Fill::Radial;
  timer->fillAmount = 0.65f;
  Label(screen, "Notice", Verbatim("Deer <color=yellow>150m</color>"), TextStyle::Hud);

  const auto actions = Row(screen, "Actions").Pin(Anchor::kBottomRight).Align(Anchor::kBottom);
  IconToggle(actions, "Light", Icon::Light).Shortcut(Key::L)->SetOn(true);
  Badge(IconButton(actions, "Trap", Icon::Magnet).Shortcut(Key::T), "Count", Verbatim("3"));
  // The dialog test strikes R to learn whether keys reach the HUD, so the name and the shortcut
  // must stay as they are.
  IconButton(actions, "Reload", Icon::Refresh, Look::Glass, 84).Shortcut(Key::R);
  HoldIconButton(actions, "Fire", Icon::Crosshairs, Look::Primary, 140).Shortcut(Key::Space);
  const auto quest = Panel(screen, "Quest").Width(340).Pin(Anchor::kBottomLeft);
  Label(quest, "Name", Verbatim("First trophy"), TextStyle::Heading);
  Label(quest, "Task", Verbatim("Bring two deer to the camp before the light goes."),
        TextStyle::Paragraph);
  TextButton(quest, "Hunt", Verbatim("Hunt"), Look::Primary, Icon::Play);
}

inline Window AddShop(SceneObject& screen) {
  const Window page = Page(screen, "Shop", Verbatim("Оружейный магазин"));
  Readout(page.tools, "Money", Icon::Coins)->SetText("12 450");
  const auto halves = Row(page.body, "Halves").Grow().Gap(20);
  const ScrollingList guns = ScrollList(halves, "Guns");
  // Each id serves twice, as the card's object name and as the text id of its label. The price is
  // wrapped in Verbatim instead, which marks a text to be shown as written.
  for (const char* id : {"gun_bolt_rifle", "gun_shotgun", "gun_semi_auto", "gun_auto_rifle",
                         "gun_long_range", "trap_name", "car_offroader", "car_truck"}) {
    const auto card = CardButton(guns.items, id, LineLayout::Direction::Row).Height(88);
    Symbol(card, "Icon", Icon::Lock).Tint(Theme::kMuted);
    Label(card, "Name", id).Grow();
    Label(card, "Price", Verbatim("4 500"), TextStyle::Number);
  }
  // Child(1) is the second card made by the loop, "gun_shotgun", so this has to follow the loop.
  guns.items.Object().Child(1).Get<Image>()->color = Theme::kChosenCard;

  const auto details = Panel(halves, "Details").Grow(1.6f);
  const auto tabs = Tabs(details, "Tabs");
  Tab(tabs, "Guns", Verbatim("Guns"), Icon::Crosshairs)->SetOn(true);
  Tab(tabs, "Skins", Verbatim("Skins"), Icon::Brush);
  Tab(tabs, "Figures", Verbatim("Характеристики оружия"), Icon::Chart);
  const auto skins = Grid(details, "Skins", 4, {kFit, 120});
  // All four cards carry the name "Skin", so a search by name can't tell them apart. The
  // comparison leaves just the snow card switched on.
  for (const Icon icon : {Icon::Tree, Icon::Snow, Icon::Sun, Icon::Leaf}) {
    const auto card = CardToggle(skins, "Skin");
    Picture(card, "Picture", icon).Grow();
    Label(card, "Name", Verbatim("Woodland"), TextStyle::Caption).Align(Anchor::kCenter);
    card->SetOn(icon == Icon::Snow);
  }
  ProgressBar(SettingRow(details, "Damage", Verbatim("Damage")), "Bar").Grow()->SetValue(0.4f);
  Spinner(details);
  Spacer(details);
  const auto actions = Row(details, "Actions");
  TextButton(actions, "Leave", Verbatim("Cancel"), Look::Danger).Grow();
  // A button that can't be pressed is still measured by the size test, which passes over only
  // sliders in that state.
  TextButton(actions, "Choose", Verbatim("OK")).Grow()->interactable = false;
  TextButton(actions, "Buy", Verbatim("Разблокировать за просмотр видео"), Look::Primary,
             Icon::Video)
      .Grow();
  return page;
}

inline Window AddSettings(SceneObject& screen) {
  // The title is a text id, not a verbatim text, so it changes with the language; a test compares
  // it with the Russian entry.
  const Window dialog = Dialog(screen, "Settings", "gun_shotgun");
  // The order must match the languages in LangManager's settings, because the test uses the chosen
  // index there: "Русский" is option 1 and languages.at(1) is Russian.
  Chooser(SettingRow(dialog.body, "Language", Verbatim("Language")), "Chooser",
          {"English", "Русский", "Español"});
  TextField(SettingRow(dialog.body, "Name", Verbatim("Name")), "Field", Verbatim("Your name"));
  SliderBar(SettingRow(dialog.body, "Aim", Verbatim("Чувствительность прицела")), "Slider")
      ->SetValue(0.6f);
  Switch(dialog.body, "Music", Verbatim("Music"))->SetOn(true);
  Switch(dialog.body, "Sound", Verbatim("Sound"));
  TextButton(dialog.body, "Done", Verbatim("OK"), Look::Primary);
  return dialog;
}

}  // namespace tarvik::Gallery
