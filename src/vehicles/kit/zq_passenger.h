#pragma once

#include <string>
#include <vector>

#include "online/network/zq_photon_helper.h"

namespace tarvik {

class PlayerController;
class zq_VehicleManager;

/// The passenger seats of a simple vehicle, beside its `zq_VehicleManager`, whose key they share.
class zq_Passenger : public zq_PhotonHelper {
 public:
  struct Seat {
    std::string Name;
    Vec3 Position = kZero;  ///< under the vehicle's player holder
    Vec3 Rotation = kZero;
    Ref<SceneObject> CameraView;  ///< active only for a local passenger
    Ref<SceneObject> ExitPoint;
    bool PlayerVisibleInside = true;
    /// A handle, so that a passenger who leaves the room frees his seat.
    Ref<SceneObject> Passenger;

    bool isOcuped() const { return static_cast<bool>(Passenger); }
    /// What its passenger looks at, or none.
    Ref<SceneObject> HeatLook() const {
      return CameraView->ChildCount() > 0 ? &CameraView->Child(0) : nullptr;
    }
  };

  std::vector<Seat> Seats;

  bool HasSeat(int id) const { return id >= 0 && id < std::ssize(Seats); }
  bool isSeatOcuped(int id) const { return Seats.at(id).isOcuped(); }
  bool hasAnySeatOcuped() const;
  SceneObject& playerHolder() const;

  void OnLocalPlayerSpawn(PlayerController& player);
  /// The local player has come up to that seat, or has left it behind.
  void TriggerEnter(int id);
  void TriggerExit(int id);
  /// Takes the seat that he stands at.
  void EnterInSeat();
  void ExitSeat(bool byDeath);
  /// Another player has sat down there. Of two who do so at once, the one who has been in the room
  /// longer stays, and the other gets out on his own client.
  void Claim(int id, SceneObject& rider);

 private:
  static constexpr int kNoSeat = -1;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  zq_VehicleManager& VehicleManager() const;

  Ref<PlayerController> Player;  ///< the local one, wherever he is
  int SeatTriggerID = kNoSeat;   ///< the seat that he stands at
  int localSeat = kNoSeat;       ///< the one that he sits in
};

}  // namespace tarvik
