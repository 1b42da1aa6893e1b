/*
 * Pairs the ids of the catalog items with the enum values that pick their models, in one table for
 * each sort of item: guns, cars, trailers and characters. The tables are inline constexpr, so the
 * files that include them share one copy, known at compile time.
 */
#pragma once

#include "content/art/characters/character_models.h"
#include "content/art/guns/gun_models.h"
#include "content/art/vehicles/vehicle_models.h"

/// Which model shows each item of the catalogs.
namespace tarvik {

template <class Kind>
struct CatalogModel {
  const char* id;
  Kind kind;
};

// Ids and enum names can differ: "long_range" is shown by GunKind::HeavyRifle, so neither can be
// derived from the other.
inline constexpr CatalogModel<GunKind> kGunModels[] = {{"bolt_rifle", GunKind::BoltRifle},
                                                       {"semi_auto", GunKind::SemiAutomatic},
                                                       {"auto_rifle", GunKind::Automatic},
                                                       {"shotgun", GunKind::Shotgun},
                                                       {"long_range", GunKind::HeavyRifle}};
inline constexpr CatalogModel<CarKind> kCarModels[] = {{"offroader", CarKind::Offroader},
                                                       {"pickup", CarKind::Pickup},
                                                       {"suv", CarKind::Suv},
                                                       {"truck", CarKind::Truck}};
inline constexpr CatalogModel<TrailerKind> kTrailerModels[] = {{"cart", TrailerKind::Cart},
                                                               {"flatbed", TrailerKind::Flatbed},
                                                               {"hauler", TrailerKind::Hauler}};
// The ids equal those in the table behind LooksOf, which end up in the built model, so a rename
// has to reach both places.
inline constexpr CatalogModel<CharacterKind> kCharacterModels[] = {
    {"ranger", CharacterKind::Ranger},
    {"tracker", CharacterKind::Tracker},
    {"veteran", CharacterKind::Veteran}};

/// Registers the bare models under "Models/", the guns' skins under "Skins/" and the pictures of
/// them all under "Icons/".
void RegisterCatalogArt();

}  // namespace tarvik
