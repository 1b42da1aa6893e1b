#pragma once

#include "content/screens/garage/garage_menu.h"

/// The garage's own pages and dialogs. Each adds its entry to the menu too.
namespace tarvik {

class GarageGuiController;

void AddGunsPage(const GarageMenu& menu);
void AddCarsPage(const GarageMenu& menu, GarageGuiController& gui);
void AddCharactersPage(const GarageMenu& menu, GarageGuiController& gui);
void AddLevelsPage(const GarageMenu& menu);
void AddSettings(const GarageMenu& menu);
void AddQuit(const GarageMenu& menu);

}  // namespace tarvik
