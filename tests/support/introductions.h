#pragma once

#include "content/screens/progress/tutorial_pieces.h"
#include "platform/storage/preferences.h"
#include "progression/bonus/timed_bonus_controller.h"

namespace tarvik {

/// Makes the save that of a player who has been here today, so that nothing opens by itself.
inline void SkipIntroductions() {
  TimedBonusController::SetLastBonusTime(Time::UtcTicks());
  Preferences::SetInt(Tutorials::kGarageTour, 1);
  for (const char* panel : {"fps_gui_settings", "car_gui_settings"}) {
    Preferences::SetInt(panel, Preferences::GetInt(panel));
  }
}

}  // namespace tarvik
