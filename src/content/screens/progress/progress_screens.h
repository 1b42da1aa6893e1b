#pragma once

namespace tarvik {

struct GarageMenu;
struct HuntScreen;

// Each adds its entry to the menu too.
void AddQuestsPage(const GarageMenu& menu);
void AddDailyBonus(const GarageMenu& menu);

/// The tour for a new player, and the way to the guided hunt. It points at the finished menu.
void AddGarageTour(const GarageMenu& menu);

/// The running quest, under the hunter's gauges.
void AddQuestDisplay(const HuntScreen& screen);

}  // namespace tarvik
