#pragma once

#include <vector>

#include "hunt/objects/pick_up_object.h"

namespace tarvik {

class zq_PickUpManager;

/// A pick-up that every client of a room shows or hides alike.
class ManagedPickUpObject : public PickUpObject {
 public:
  Ref<SceneObject> pickUpObject;  ///< what is shown and hidden; it starts hidden
  Event<> onTaken;                ///< on the client that took it

  // Given by its group.
  int ID = 0;
  int GroupID = 0;
  Ref<zq_PickUpManager> manager;

  bool IsActive() const { return pickUpObject->IsActive(); }
  void SetActive(bool value) { pickUpObject->SetActive(value); }

 private:
  void SuccessReaction() override;
};

/// Places for pick-ups, of which the master fills a few at random.
struct PickUpItemsGroup {
  std::vector<Ref<ManagedPickUpObject>> pickUpObjects;
  bool respawn = false;   ///< for each item that is taken another appears
  int maxAmount = 0;      ///< items shown at a time
  float respawnTime = 0;  ///< seconds

  int currentAmount = 0;  ///< tries of the first fill
  int index = -1;
  Ref<zq_PickUpManager> pickUpManager;

  void Init(int groupIndex, zq_PickUpManager& manager);
  void SpawnAll();
  /// Shows one more item to the room; false when none is hidden.
  bool Spawn();
  Ref<ManagedPickUpObject> GetRandomInactiveItem() const;
  /// How many fewer than `maxAmount` are shown.
  int Missing() const;

  void SetItemActive(int id, bool active) { pickUpObjects.at(id)->SetActive(active); }
  std::vector<bool> IsElementsActive() const;
  /// Items beyond the flags stay as they are.
  void SetItemsActive(const std::vector<bool>& flags);
};

}  // namespace tarvik
