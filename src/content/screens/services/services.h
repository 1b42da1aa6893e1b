#pragma once

#include "platform/scene/scene_object.h"

/// What a scene calls to have adverts, money and its shop, achievements, rating and sharing.
namespace tarvik {

/// The scene's `AdsShower`, which only shows an advert when the game asks it to; and, where they
/// are not there yet, the advert's screen and the games service, which last for the run.
void AddAppServices();

/// The scene's `PlayerMoney`, with its coin sound.
void AddPurse();

/// The scene's `ShopBehaviour` and its dialog, on a canvas in front of the scene's own. The scene's
/// `PlayerMoney` must be there already.
void AddMoneyShop();

/// Adds round buttons for the achievements, the leaderboard, rating and sharing to `buttons`, a row
/// or a column, and their screens on a canvas of their own.
void AddServiceMenu(SceneObject& buttons);

}  // namespace tarvik
