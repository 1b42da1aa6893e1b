#pragma once

#include "content/screens/kit/kit.h"

/// The screens behind `services.h`, each of which opens when its service asks for it.
namespace tarvik {

/// On a canvas of its own, in front of everything, for the rest of the run.
void BuildAdvertScreen();
void AddAchievementsPage(SceneObject& screen);
void AddLeaderboardPage(SceneObject& screen);
void AddShareSheet(SceneObject& screen);
void AddRatingDialog(SceneObject& screen, Button& entry);

}  // namespace tarvik
