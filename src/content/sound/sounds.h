#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

/// Every sound of the game, by its resource path: `source.clip = Sounds::Load(Sounds::kCoins)`.
/// They are levelled against each other, so a source at volume 1 is a fair start.
namespace tarvik::Sounds {

using Path = std::string_view;

// Guns.
inline constexpr Path kShotRifle = "Sounds/ShotRifle";
inline constexpr Path kShotSemiAutomatic = "Sounds/ShotSemiAutomatic";
inline constexpr Path kShotAutomatic = "Sounds/ShotAutomatic";
inline constexpr Path kShotShotgun = "Sounds/ShotShotgun";
inline constexpr Path kShotHeavy = "Sounds/ShotHeavy";
inline constexpr Path kDryClick = "Sounds/DryClick";
inline constexpr Path kBolt = "Sounds/Bolt";
inline constexpr Path kReload = "Sounds/Reload";
inline constexpr Path kZoom = "Sounds/Zoom";
inline constexpr Path kShell = "Sounds/Shell";
inline constexpr Path kHitMarker = "Sounds/HitMarker";
inline constexpr Path kImpactGround = "Sounds/ImpactGround";
inline constexpr Path kImpactFlesh = "Sounds/ImpactFlesh";

// The hunter and the camp.
inline constexpr Path kStepGrass = "Sounds/StepGrass";
inline constexpr Path kStepGravel = "Sounds/StepGravel";
inline constexpr Path kStepSnow = "Sounds/StepSnow";
inline constexpr Path kStepWood = "Sounds/StepWood";
inline constexpr Path kWalkLoop = "Sounds/WalkLoop";
inline constexpr Path kJump = "Sounds/Jump";
inline constexpr Path kHurt = "Sounds/Hurt";
inline constexpr Path kTrapSet = "Sounds/TrapSet";
inline constexpr Path kTrapSnap = "Sounds/TrapSnap";
inline constexpr Path kDoor = "Sounds/Door";
inline constexpr Path kFireLoop = "Sounds/FireLoop";
inline constexpr Path kSplash = "Sounds/Splash";

// Calls, one for each family. A source's pitch tells a large species from a small one.
inline constexpr Path kCallDeer = "Sounds/CallDeer";
inline constexpr Path kCallBoar = "Sounds/CallBoar";
inline constexpr Path kCallBear = "Sounds/CallBear";
inline constexpr Path kCallWolf = "Sounds/CallWolf";
inline constexpr Path kCallFox = "Sounds/CallFox";
inline constexpr Path kCallCat = "Sounds/CallCat";
inline constexpr Path kCallCattle = "Sounds/CallCattle";
inline constexpr Path kCallGoat = "Sounds/CallGoat";
inline constexpr Path kCallHorse = "Sounds/CallHorse";
inline constexpr Path kCallElephant = "Sounds/CallElephant";
inline constexpr Path kCallHare = "Sounds/CallHare";
inline constexpr Path kCallReptile = "Sounds/CallReptile";
inline constexpr Path kCallYeti = "Sounds/CallYeti";
inline constexpr Path kCallDuck = "Sounds/CallDuck";
inline constexpr Path kCallCrow = "Sounds/CallCrow";
inline constexpr Path kCallEagle = "Sounds/CallEagle";
inline constexpr Path kCallSongbird = "Sounds/CallSongbird";

// Cars.
inline constexpr Path kEngineStart = "Sounds/EngineStart";
inline constexpr Path kEngineLoop = "Sounds/EngineLoop";  ///< idles at pitch 1, races at about 2.5
inline constexpr Path kCrash = "Sounds/Crash";
inline constexpr Path kExplosion = "Sounds/Explosion";

// The interface.
inline constexpr Path kButton = "Sounds/Button";
inline constexpr Path kCoins = "Sounds/Coins";
inline constexpr Path kPickUp = "Sounds/PickUp";

// These loop without a seam.
inline constexpr Path kAmbienceForest = "Sounds/AmbienceForest";
inline constexpr Path kAmbienceSavanna = "Sounds/AmbienceSavanna";
inline constexpr Path kAmbienceMountains = "Sounds/AmbienceMountains";
inline constexpr Path kMusicGarage = "Sounds/MusicGarage";
inline constexpr Path kMusicHunt = "Sounds/MusicHunt";

/// Adds them all to the resources; doing so again changes nothing.
void Register();
/// Registers the sounds if need be. An unknown path throws.
std::shared_ptr<AudioClip> Load(Path path);
std::vector<Path> All();

}  // namespace tarvik::Sounds
