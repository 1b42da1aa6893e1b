#include "progression/garage/purchase.h"

#include "data/save/player_money.h"

namespace tarvik::Purchase {

bool Pay(int cost) {
  if (Find<PlayerMoney>()->GetMoney(cost)) return true;
  return false;
}

bool Buy(LockType lockType, int cost, bool owned) {
  return !owned && lockType == LockType::DEFAULT && Pay(cost);
}

bool Unlock(const CatalogEntry& entry) {
  if (!Buy(entry.lockType, entry.cost, entry.IsOwned())) return false;
  entry.SetUnlocked(true);
  return true;
}

}  // namespace tarvik::Purchase
