#pragma once

#include "online/chat/zq_log_info.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

class Text;

/// One line of the online log. Its object has a canvas group.
class zq_LogText : public zq_PhotonHelper {
 public:
  Ref<Text> SenderText;
  Ref<Text> MsnText;

  /// It fades away after `fadeDelay` seconds; with 0 it stays.
  void GetInfo(const zq_LogInfo& info, float fadeDelay);

 private:
  void OnFrame() override;

  std::optional<float> fadesAt;
};

/// The feed of what happens in the room. It sits on the object tagged "GameController".
class zq_LogTextManager : public zq_PhotonHelper {
 public:
  int MaxMsnInList = 5;
  bool FadeMsnInTime = true;
  float FadeTime = 7;  ///< seconds
  Template logUITemplate;
  Ref<SceneObject> logWindowPanel;

  /// Removes that line or, with none, the oldest of too many.
  void UpdateMaxList(Ref<SceneObject> line = {});

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Post(const zq_LogInfo& info);
  void RpcSyncMessage(const std::string& sender, const std::string& message,
                      const std::string& color);
  void Add(const zq_LogInfo& info);

  std::vector<Ref<SceneObject>> cacheLogs;  ///< the oldest first
};

}  // namespace tarvik
