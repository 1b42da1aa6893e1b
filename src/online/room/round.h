#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace tarvik {

class GameUIHolder;
class Text;

enum class RoundStyle { Rounds, OneMacht };

/// The round's clock, which every client reads off the room's start time. It closes the room at
/// half time, and at the end stops play and leaves. It is enabled by the local player's first
/// spawn.
class zq_RoundTime : public Component {
 public:
  RoundStyle m_RoundStyle = RoundStyle::OneMacht;
  int RoundDuration = 0;  ///< seconds; 0 for no end

  float CurrentTime = 0;  ///< seconds left

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { isFinish = false; }
  void OnPhysicsStep() override;

  void FindStartTime();
  void StartRound();
  void ReadStartTime();
  void Tick();
  void EndRound();
  Routine CountDownAndLeave();

  Ref<GameUIHolder> UIHolder;
  std::optional<float> m_Reference;  ///< the network time of the start
  float levelStart = 0;
  bool isFinish = false;
  bool isRoomClosed = false;
};

/// Adds up the local player's unloads, and publishes the sum as his score.
class Scores : public Component {
 public:
  int Score = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUnload(int value);
};

/// The result on the panel that ends a round.
class MatchEndUI : public Component {
 public:
  Ref<Text> scores;
  Ref<Text> place;
  Ref<Text> reward;
  Ref<SceneObject> rewardLine;

  void ShowResult(int score, int rank, int money);
};

}  // namespace tarvik
