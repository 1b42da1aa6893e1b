/*
 * Holds separate helpers for a lobby scene: a player's row, server counts, a loading image, a
 * frame rate display and functions for buttons. They share no state, and each updates itself or
 * waits to be called.
 */
#include "online/lobby/lobby_widgets.h"

#include <cmath>

#include "online/network/zq_coop_utils.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_PlayerLobby::GetInfo(RoomPlayerPtr member) {
  if (!Net().InRoom()) return Log::Info("Not room for player list");
  player = std::move(member);
  // Players choose their own names, so any tags in one are shown as plain text instead of styling
  // the row.
  nameText->markup = false;
  nameText->SetText(player->nickname);
  kickButton->SetActive(Net().IsMaster() && !player->isLocal);
}

void zq_PlayerLobby::Kick() {
  // Asked again on the click, because the master may have changed since GetInfo decided whether to
  // show the button.
  if (!Net().IsMaster()) return Log::Info("Only Masterclient can kick players");
  if (player) Net().Kick(*player);
}

Routine zq_PhotonStatic::Refresh() {
  // Runs until OnDisable stops it; enabling the object starts a fresh loop, which updates at once.
  while (true) {
    const ServerStatistics counts = Net().Statistics();
    roomsText->SetText(std::to_string(counts.rooms));
    playersText->SetText(std::to_string(counts.Players()));
    playersInRoomsText->SetText(std::to_string(counts.playersInRooms));
    playersInLobbyText->SetText(std::to_string(counts.playersOutsideRooms));
    co_await Seconds(UpdateEach);
  }
}

void zq_LoadingEffect::OnFrame() {
  const float step = Time::RealDelta();
  // A full fade takes fadeTime: at 0.3 seconds, a frame of 0.03 changes the alpha by 0.1. The
  // clamp lets loading start or stop in the middle of a fade.
  image->color.a = Clamp01(image->color.a + (isLoading ? step : -step) / fadeTime);
  // Keeps turning while it fades out, and rests once invisible.
  if (image->color.a > 0) image->Object().Rotate(kForward * (-spinSpeed * step));
}

void zq_ApplicationDataManager::OnFrame() {
  ++frames;
  elapsed += Time::RealDelta();
  if (elapsed < interval) return;
  frameRateText->SetText(
      Format("{0} ({1}ms)", std::lround(frames / elapsed), std::lround(1000 * elapsed / frames)));
  elapsed = 0;
  frames = 0;
}

void zq_UtilityHelper::LoadLevel(std::string_view name) { zq_CoopUtils::LoadLevel(name); }
void zq_UtilityHelper::LoadLevel(int index) { zq_CoopUtils::LoadLevel(index); }

float zq_UtilityHelper::AngleAroundAxis(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = Angle(ProjectOnPlane(from, axis), ProjectOnPlane(to, axis));
  // The sign comes from the unprojected vectors, as their parts along the axis cancel out. With z
  // as the axis, x to y gives 90 and y to x gives -90.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace tarvik
