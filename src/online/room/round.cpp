/*
 * Runs the round's countdown from a start time kept in the room's properties: the master writes
 * it, the others read it, and each physics step works out what is left from the network's clock.
 * Tick closes the room, ends the round or looks for a newer start; EndRound halts cars and
 * players, shows the panel and leaves after a countdown. The small components after it publish the
 * local score and fill in the result.
 */
#include "online/room/round.h"

#include <algorithm>
#include <cmath>

#include "hunt/events/global_events.h"
#include "hunt/hud/game_ui_holder.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_extensions.h"
#include "online/room/zq_online_controller.h"
#include "online/walker/zq_player_movement.h"
#include "platform/physics/capsule_controller.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

namespace {

/// Seconds. A level younger than this takes a round that is over for one that has not begun.
constexpr float kSettlingTime = 7;
constexpr int kEndCountdown = 9;  ///< seconds

}  // namespace

void zq_RoundTime::OnCreate() {
  UIHolder = Find<GameUIHolder>();
  levelStart = Time::Now();
}

void zq_RoundTime::OnEnable() {
  if (RoundDuration > 0) FindStartTime();
}

void zq_RoundTime::FindStartTime() {
  ReadStartTime();
  // A master who came to the role in mid-round keeps the clock that is running.
  if (!m_Reference && Net().IsMaster()) StartRound();
}

void zq_RoundTime::StartRound() {
  m_Reference = Net().NetworkTime();
  Properties::Send(Net().CurrentRoom(), Properties::kStartTimeKey, NetValue(*m_Reference));
  Net().Flush();
}

void zq_RoundTime::ReadStartTime() {
  // The default of -1 marks a room without a start time, since 0 counts as a real one.
  const float start = Properties::Get(Net().CurrentRoom(), Properties::kStartTimeKey, -1.f);
  m_Reference = start >= 0 ? std::optional(start) : std::nullopt;
}

void zq_RoundTime::OnPhysicsStep() {
  // Outside a room the network's clock stands at zero.
  if (RoundDuration <= 0 || !Net().InRoom()) return;
  if (!m_Reference) FindStartTime();
  if (!m_Reference) return;
  if (!isFinish) Tick();
  // Rounded up, so 125.3 seconds left show as 2 minutes 6, and the last fraction of a second still
  // shows as 1. Whole hours drop out of the minutes.
  const int seconds = static_cast<int>(std::ceil(CurrentTime));
  UIHolder->SetTime(zq_CoopUtils::GetTimeFormat(seconds / 60 % 60, seconds % 60));
}

void zq_RoundTime::Tick() {
  // With a start at 1000, a duration of 300 and the clock at 1090, 210 seconds are left. If the
  // clock still reads 999, the result is 301, which is cut to 300 below.
  const float left = *m_Reference - static_cast<float>(Net().NetworkTime()) + RoundDuration;
  if (left > 0) {
    CurrentTime = std::min(left, static_cast<float>(RoundDuration));
    // The exchange runs only once the time is below half, and lets the call through a single time;
    // for 300 seconds that is just under 150.
    if (CurrentTime < RoundDuration / 2.f && !std::exchange(isRoomClosed, true))
      zq_PhotonHelper::SetRoomActive(false);
    return;
  }
  // A round that is over for a young level may be one that has not begun: the room stays open.
  if (Time::Now() - levelStart > kSettlingTime) {
    EndRound();
    zq_OnlineController::Instance()->TimeGameOver();
  } else {
    // The master begins a new round, while the others read the property again and retry at the
    // next step until it holds a newer start.
    Net().IsMaster() ? StartRound() : ReadStartTime();
  }
}

void zq_RoundTime::EndRound() {
  CurrentTime = 0;
  zq_PhotonHelper::SetRoomActive(false);
  // Keeps Tick from running again, so the end happens once, while OnPhysicsStep goes on showing
  // zero.
  isFinish = true;
  for (CarController& car : FindAll<CarController>()) car.KillEngine();
  for (CapsuleController& capsule : FindAll<CapsuleController>()) capsule.SetEnabled(false);
  for (zq_PlayerMovement& walker : FindAll<zq_PlayerMovement>()) walker.OnRoundEnd();
  UIHolder->ShowEndUI();
  StartRoutine(CountDownAndLeave());
}

Routine zq_RoundTime::CountDownAndLeave() {
  // Shows 9 down to 1 for a second each, so the client leaves about nine seconds after the end.
  for (int left = kEndCountdown; left > 0; --left) {
    UIHolder->UpdateEndUI(left);
    co_await Seconds(1);
  }
  // A client that dropped out of the room during the countdown has nothing to leave, and loads the
  // return scene directly.
  Net().InRoom() ? Net().LeaveRoom()
                 : zq_CoopUtils::LoadLevel(zq_OnlineController::Instance()->ReturnScene);
}

void Scores::OnEnable() { GlobalEvents::onPlayerUnloadTrunk.Add(this, &Scores::OnUnload); }
void Scores::OnDisable() { GlobalEvents::onPlayerUnloadTrunk.RemoveAll(this); }

void Scores::OnUnload(int value) {
  Score += value;
  Properties::SetScores(Net().LocalPlayer(), Score);
}

void MatchEndUI::ShowResult(int score, int rank, int money) {
  scores->SetText(std::to_string(score));
  place->SetText(std::to_string(rank));
  // Without a reward the line is left as it was; nothing here switches it off.
  if (money <= 0) return;
  rewardLine->SetActive(true);
  reward->SetText(std::to_string(money));
}

}  // namespace tarvik
