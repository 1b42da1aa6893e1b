#pragma once

#include <array>
#include <map>

#include "online/network/zq_photon_helper.h"
#include "online/pick_ups/pick_up_items_group.h"

namespace tarvik {

/// Keeps a level's pick-ups alike on every client. The master chooses which are shown, brings taken
/// ones back and tells newcomers; whoever takes one tells the room.
class zq_PickUpManager : public zq_PhotonHelper {
 public:
  /// When a group is due another item.
  struct RespawnTime {
    /// Both fields, little-endian.
    using Bytes = std::array<uint8_t, 12>;

    int Group = 0;
    double Time = 0;  ///< network time

    bool operator==(const RespawnTime&) const = default;
    Bytes ToBytes() const;
    static RespawnTime FromBytes(const Bytes& bytes);
    std::string ToString() const;
  };

  std::vector<PickUpItemsGroup> Spawneables;  ///< a group's index is its id on the wire

  void NotyfyPickUpStateChange(int groupID, int itemID, bool active);
  /// This client has taken the item.
  void EventManager_onPickUp(int groupID, int itemID);

 private:
  using Flags = std::vector<std::vector<bool>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;

  bool HasGroup(int groupID) const { return groupID >= 0 && groupID < std::ssize(Spawneables); }
  void Fill();
  void OnMasterChanged();
  void OnPhotonPlayerConnected(RoomPlayerPtr player);
  void PickUpStateChange(int groupID, int itemID, bool active, const MessageInfo& info);
  void PickUpInitState(const Flags& isActives) { StartRoutine(RemoteInit(isActives)); }
  Routine RemoteInit(Flags isActives);
  void Respawn(int groupIndex, double startTime);

  bool isInit = false;
  std::vector<RespawnTime> respawns;  ///< the master's alone
  /// The last word on each item, by group and id. It may be newer than what the master tells a
  /// newcomer.
  std::map<std::pair<int, int>, bool> heard;
};

}  // namespace tarvik
