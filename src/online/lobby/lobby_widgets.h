#pragma once

#include "online/network/zq_photon_helper.h"

/// The small parts of a lobby scene.
namespace tarvik {

class Image;
class Text;

/// One member of the room, whom the master can put out.
class zq_PlayerLobby : public Component {
 public:
  Ref<Text> nameText;
  Ref<SceneObject> kickButton;  ///< shown to the master, for everyone but himself

  void GetInfo(RoomPlayerPtr member);
  void Kick();

 private:
  RoomPlayerPtr player;
};

/// Shows how busy the server is.
class zq_PhotonStatic : public zq_PhotonHelper {
 public:
  float UpdateEach = 5;  ///< seconds
  Ref<Text> roomsText;
  Ref<Text> playersText;
  Ref<Text> playersInRoomsText;
  Ref<Text> playersInLobbyText;

 private:
  void OnEnable() override { StartRoutine(Refresh()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Refresh();
};

/// An image that spins, and fades in while something is loading.
class zq_LoadingEffect : public Component {
 public:
  Ref<Image> image;
  bool isLoading = false;
  float spinSpeed = 300;  ///< degrees a second
  float fadeTime = 0.3f;  ///< seconds

 private:
  void OnFrame() override;
};

/// Shows the frame rate.
class zq_ApplicationDataManager : public Component {
 public:
  Ref<Text> frameRateText;
  float interval = 0.5f;  ///< seconds that each figure is the mean of

 private:
  void OnFrame() override;

  float elapsed = 0;
  int frames = 0;
};

/// What a lobby's buttons can be bound to.
class zq_UtilityHelper : public Component {
 public:
  static void LoadLevel(std::string_view name);
  static void LoadLevel(int index);
  /// Degrees from `from` to `to` as seen along `axis`; positive is clockwise from above the axis.
  static float AngleAroundAxis(Vec3 from, Vec3 to, Vec3 axis);
};

}  // namespace tarvik
