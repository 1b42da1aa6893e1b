#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hunt/objects/interactive_object.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

class AudioClip;
class Text;
class zq_SimpleDoor;

/// Keeps the swinging doors of a level alike for the whole room, and tells newcomers how they
/// stand.
class zq_DoorManagers : public zq_PhotonHelper {
 public:
  /// A door's place in this list is its id on the wire.
  std::vector<Ref<zq_SimpleDoor>> MapDoors;
  std::vector<int> DoorsStates;

  void RegisteDoor(zq_SimpleDoor& door);
  void ChangeDoorState(zq_SimpleDoor& door, int state);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void TellNewcomer(RoomPlayerPtr newcomer);
  void RpcDoorState(int doorId, int state);
  void RpcAllDoorState(const std::vector<int>& states, const MessageInfo& info);
  /// False, with a line in the log, for a door that the level does not have.
  bool Record(int doorId, int state);
};

/// A door leaf that swings about its object's upright axis.
class zq_SimpleDoor : public Component {
 public:
  static constexpr float kSwingTime = 2;  ///< seconds

  float CloseAngle = 0;  ///< degrees of yaw in the world
  float OpenAngle = 90;
  std::shared_ptr<AudioClip> OpenSound;
  int isOpen = 0;  ///< 1 is open and 0 closed; any other state leaves it where it stands

  // These tell the room.
  void Open() { Change(1); }
  void Close() { Change(0); }
  void Intercalate() { isOpen == 1 || isOpen == -1 ? Close() : Open(); }

  // These do not.
  void ApplyState(int state);
  void ApplyStateInsta(int state);

 private:
  void OnCreate() override;
  void Change(int state);
  Routine Swing();
  Quat RotationForState() const;

  Ref<zq_DoorManagers> Manager;
  Ref<AudioSource> ASource;
};

/// Lets a hunter work the `zq_SimpleDoor` beside it with the use button.
class DoorHandle : public InteractiveObject {
 public:
  bool CanInteract() const override { return true; }
  void Interact() override { Object().Get<zq_SimpleDoor>()->Intercalate(); }
};

/// A door that moves between two poses when the player in its trigger presses F. Newcomers replay
/// every toggle.
class zq_Door : public zq_PhotonHelper {
 public:
  Ref<SceneObject> Door;  ///< the moving part
  // In the world, closed and open.
  Vec3 PositionFrom = kZero, PositionTo = kZero;
  Vec3 RotationFrom = kZero, RotationTo = kZero;
  float Lerp = 8;  ///< share of the gap closed in a second
  std::string OpenText, CloseText;
  std::shared_ptr<AudioClip> SoundEffect;
  Ref<SceneObject> DoorText;  ///< the prompt
  bool Open = false;

  /// Toggles it on this client.
  void DoorEvent();
  /// Toggles it on the others.
  void SyncDoor();

  void OnTriggerEnter(Collider& other) override { NoticePlayer(other, true); }
  void OnTriggerExit(Collider& other) override { NoticePlayer(other, false); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void NoticePlayer(const Collider& other, bool inside);

  bool m_Into = false;
  Ref<Text> m_Text;
};

}  // namespace tarvik
