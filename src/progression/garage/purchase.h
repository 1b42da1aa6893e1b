#pragma once

#include <functional>

#include "data/catalogs/catalog_entry.h"

/// The one way in which the menus take payment.
namespace tarvik::Purchase {

/// Spends `cost`. A player who has less is shown the money shop instead, and this gives false.
bool Pay(int cost);

/// Pays for something that is bought once. False, with nothing spent, when it is owned already or
/// is not sold for money.
bool Buy(LockType lockType, int cost, bool owned);

/// Buys a car, a trailer, a gun or a character, without choosing it.
bool Unlock(const CatalogEntry& entry);

/// Starts a rewarded video. `reward` runs once it has been watched to the end, by when the screen
/// that asked may be gone.
void ForVideo(std::function<void()> reward);

}  // namespace tarvik::Purchase
