/*
 * Hides items as they are taken and picks random hidden ones to show again, under a manager. Init
 * must run first, as it gives each item its manager and numbers. Spawn only reports its choice to
 * the manager, while SetItemsActive applies a whole list of flags.
 */
#include "online/pick_ups/pick_up_items_group.h"

#include <algorithm>

#include "online/pick_ups/zq_pick_up_manager.h"
#include "platform/math/random.h"

namespace tarvik {

void ManagedPickUpObject::SuccessReaction() {
  onTaken.Raise();
  // Hidden before the report, so that Missing already counts it when the manager hears of it.
  SetActive(false);
  if (manager) manager->EventManager_onPickUp(GroupID, ID);
}

void PickUpItemsGroup::Init(int groupIndex, zq_PickUpManager& manager) {
  index = groupIndex;
  pickUpManager = manager;
  for (int id = 0; ManagedPickUpObject & item : pickUpObjects) {
    item.GroupID = index;
    // The ID is the position in pickUpObjects, the same order that the flag lists use.
    item.ID = id++;
    item.manager = manager;
  }
}

void PickUpItemsGroup::SpawnAll() {
  for (bool found = true; found && currentAmount < maxAmount; ++currentAmount) found = Spawn();
}

bool PickUpItemsGroup::Spawn() {
  const Ref<ManagedPickUpObject> item = GetRandomInactiveItem();
  if (item) pickUpManager->NotyfyPickUpStateChange(index, item->ID, true);
  return static_cast<bool>(item);
}

Ref<ManagedPickUpObject> PickUpItemsGroup::GetRandomInactiveItem() const {
  std::vector<Ref<ManagedPickUpObject>> hidden = pickUpObjects;
  std::erase_if(hidden, [](const ManagedPickUpObject& item) { return item.IsActive(); });
  return hidden.empty() ? nullptr : hidden[Random().Int(0, hidden.size())];
}

int PickUpItemsGroup::Missing() const {
  // Counts the items active now and not currentAmount: with maxAmount 5 and 3 active it gives 2.
  return maxAmount - std::ranges::count_if(pickUpObjects, &ManagedPickUpObject::IsActive);
}

std::vector<bool> PickUpItemsGroup::IsElementsActive() const {
  std::vector<bool> flags;
  for (const ManagedPickUpObject& item : pickUpObjects) flags.push_back(item.IsActive());
  return flags;
}

void PickUpItemsGroup::SetItemsActive(const std::vector<bool>& flags) {
  // The shorter length bounds the loop; items beyond the flags keep their state.
  for (size_t id = 0; id < std::min(flags.size(), pickUpObjects.size()); ++id)
    SetItemActive(id, flags[id]);
}

}  // namespace tarvik
