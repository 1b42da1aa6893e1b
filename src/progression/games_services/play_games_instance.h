#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace tarvik {

/// What can be asked of the games service. The ids are in `GamesSettings`.
class PlayGamesBehaviour : public Component {
 public:
  virtual void Connect() = 0;
  virtual void ReportScore(const std::string& board, int64_t score) = 0;
  /// `progress` is in percent.
  virtual void ReportProgress(const std::string& achievement, double progress) = 0;
  virtual void IncrementAchievement(const std::string& achievement, int steps) = 0;
  virtual void UnlockAchievement(const std::string& achievement) = 0;
  virtual void ShowLeaderboard(const std::string& board) = 0;
  virtual void ShowAchievements() = 0;
  virtual void SignOut() = 0;
};

/// The one way to the games service: it decides whether a request may go out, and logs its result.
/// The first one lives for the whole run; a later one destroys its object.
class PlayGamesInstance : public PlayGamesBehaviour {
 public:
  using AuthResultDelegate = Event<bool>;

  bool autoConnect = true;  ///< signs in at the start, and again whenever a request needs it

  static Ref<PlayGamesInstance> Instance() { return instance; }
  static AuthResultDelegate& onAuthResult();

  /// True when a request must be dropped. It signs in first where it may.
  bool StopCondition();

  void Connect() override;
  // Scores and progress count only in a single-player game.
  void ReportScore(const std::string& board, int64_t score) override;
  void ReportProgress(const std::string& achievement, double progress) override;
  void IncrementAchievement(const std::string& achievement, int steps) override;
  void UnlockAchievement(const std::string& achievement) override;
  void ShowLeaderboard(const std::string& board) override;
  void ShowAchievements() override;
  void SignOut() override;

 private:
  void OnCreate() override;

  static inline Ref<PlayGamesInstance> instance;
};

/// Lets a scene's buttons reach the `PlayGamesInstance`, when there is one.
class PlayGamesInstanceHelper : public PlayGamesBehaviour {
 public:
  std::string connectedLeaderboard;

  void Connect() override;
  void ReportScore(const std::string& board, int64_t score) override;
  void ReportProgress(const std::string& achievement, double progress) override;
  void IncrementAchievement(const std::string& achievement, int steps) override;
  void UnlockAchievement(const std::string& achievement) override;
  void ShowLeaderboard(const std::string& board) override;
  void ShowLeaderboard() { ShowLeaderboard(connectedLeaderboard); }
  void ShowAchievements() override;
  void SignOut() override;
};

}  // namespace tarvik
