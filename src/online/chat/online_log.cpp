/*
 * Shows a short feed of events, shared with the room unless a line is marked local. Lines arrive
 * through EventManager::onLogMessage and are either added at once or sent to everyone as a remote
 * call, whose handler adds them. The manager keeps them in cacheLogs, and both crowding and fading
 * remove a line through UpdateMaxList, which keeps the list and the screen in step.
 */
#include "online/chat/online_log.h"

#include "hunt/events/event_manager.h"
#include "online/network/zq_coop_utils.h"
#include "online/remote_calls.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace {

constexpr int kLongestSender = 24, kLongestLine = 100;  ///< characters

}  // namespace

void zq_LogText::GetInfo(const zq_LogInfo& info, float fadeDelay) {
  // Cut here, on the receiving side, so the limits hold whatever length another client sends.
  SenderText->SetText("[" + zq_CoopUtils::OneLine(info.m_Sender, kLongestSender) + "]");
  SenderText->color = info.m_Color;
  MsnText->SetText(zq_CoopUtils::OneLine(info.m_Message, kLongestLine));
  if (fadeDelay > 0) fadesAt = Time::Now() + fadeDelay;
}

// By the clock rather than a routine, which a settings panel would stop by hiding the log.
void zq_LogText::OnFrame() {
  if (!fadesAt || Time::Now() < *fadesAt) return;
  float& alpha = Object().Get<CanvasGroup>()->alpha;
  // The fade takes one second. A line posted at 100 with a delay of 7 is at 0.75 when the clock
  // reads 107.25, and is removed at 108.
  alpha = Clamp01(1 - (Time::Now() - *fadesAt));
  // A line that is already marked for destruction has left the list, and asking again would only
  // log a warning.
  if (alpha == 0 && !Object().IsDoomed())
    GameManager()->Get<zq_LogTextManager>()->UpdateMaxList(Object());
}

void zq_LogTextManager::OnCreate() {
  EventManager::onLogMessage.Add(this, &zq_LogTextManager::Post);
  View()->On(Calls::RpcSyncMessage, this, &zq_LogTextManager::RpcSyncMessage);
}

void zq_LogTextManager::OnDisable() { EventManager::onLogMessage.RemoveAll(this); }

void zq_LogTextManager::Post(const zq_LogInfo& info) {
  if (info.isLocalMessage || Net().IsOffline()) return Add(info);
  // The call reaches this client as well, so the line must not also be added here.
  View()->Call(Calls::RpcSyncMessage, CallTarget::All, info.m_Sender, info.m_Message,
               zq_ColorHelper::ColorToHex(info.m_Color));
}

void zq_LogTextManager::RpcSyncMessage(const std::string& sender, const std::string& message,
                                       const std::string& color) {
  // A colour that can't be parsed becomes white, and the line is still shown.
  Add({sender, message, zq_ColorHelper::HexToColor(color).value_or(kWhite), false});
}

void zq_LogTextManager::Add(const zq_LogInfo& info) {
  SceneObject& line = Instantiate(logUITemplate, logWindowPanel);
  line.Get<zq_LogText>()->GetInfo(info, FadeMsnInTime ? FadeTime : 0);
  cacheLogs.push_back(line);
  UpdateMaxList();
}

void zq_LogTextManager::UpdateMaxList(Ref<SceneObject> line) {
  // With no line given this only trims: at a limit of 5, the sixth line pushes out the first. One
  // removal per call is enough, because Add calls it after each new line.
  if (!line && std::ssize(cacheLogs) <= MaxMsnInList) return;
  if (!line) line = cacheLogs.front();
  // An object that isn't in the list is reported and left alone, not destroyed.
  if (std::erase(cacheLogs, line) == 0) return Log::Warning("{0} is not in the list", line->name);
  line->Destroy();
}

}  // namespace tarvik
