#pragma once

#include <array>
#include <functional>
#include <map>

#include "online/network/zq_photon_helper.h"
#include "online/pick_ups/pick_up_items_group.h"

namespace tarvik {

/// Keeps a level's pick-ups alike on every client. The master chooses which are shown, brings taken
/// ones back, tells newcomers and says who may take an item that two touch at once; whoever takes
/// one tells the room.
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

  /// How long the first to touch an item has it to himself, for his word that he took it.
  static constexpr double kClaimSeconds = 2;

  void NotyfyPickUpStateChange(int groupID, int itemID, bool active);
  /// Runs `take` once the master has let this client have the item: at once alone or as the master.
  void Claim(const ManagedPickUpObject& item, std::function<void()> take);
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
  bool HasItem(int groupID, int itemID) const {
    return HasGroup(groupID) && itemID >= 0 &&
           itemID < std::ssize(Spawneables[groupID].pickUpObjects);
  }
  void Fill();
  void OnMasterChanged();
  void OnPhotonPlayerConnected(RoomPlayerPtr player);
  void PickUpStateChange(int groupID, int itemID, bool active, const MessageInfo& info);
  void PickUpInitState(const Flags& isActives) { StartRoutine(RemoteInit(isActives)); }
  Routine RemoteInit(Flags isActives);
  void Respawn(int groupIndex, double startTime);
  void PickUpClaim(int groupID, int itemID, const MessageInfo& info);
  void PickUpGrant(int groupID, int itemID);
  /// The master's judgement: whether that player was first to the item.
  bool Allow(int groupID, int itemID, int actor);

  bool isInit = false;
  std::vector<RespawnTime> respawns;  ///< the master's alone
  /// The last word on each item, by group and id. It may be newer than what the master tells a
  /// newcomer.
  std::map<std::pair<int, int>, bool> heard;
  struct Claimant {
    int actor = 0;
    double until = 0;  ///< network time
  };
  std::map<std::pair<int, int>, Claimant> claims;  ///< the master's, by group and id
  /// What this client will do with the items it has asked the master for.
  std::map<std::pair<int, int>, std::function<void()>> waiting;
};

}  // namespace tarvik
