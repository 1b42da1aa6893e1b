#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace tarvik {

class Database;

/// Sign-in, achievements and leaderboards, kept in a file in the data folder; reach it as
/// `Service<GamesService>()`. A request is answered before it returns. It fails while nobody is
/// signed in, for an id that is not in the catalog, and when the file cannot be written.
class GamesService {
 public:
  using Answer = std::function<void(bool succeeded)>;

  struct Achievement {
    std::string id;
    int steps = 1;  ///< that it takes
  };
  struct Catalog {
    std::vector<Achievement> achievements;
    std::vector<std::string> leaderboards;
  };
  /// A player's best of one day.
  struct Score {
    std::string player;
    int64_t points = 0;
    std::string date;  ///< as "2025-06-15", UTC
  };

  static constexpr std::string_view kFileName = "achievements.db";

  Catalog catalog;
  /// What the one account of this machine is called now.
  std::function<std::string()> playerName;
  bool logsRequests = false;
  // For the two screens.
  Event<> onShowAchievements;
  Event<const std::string&> onShowLeaderboard;

  GamesService();
  ~GamesService();

  void SignIn(const Answer& answer);
  void SignOut();
  bool IsSignedIn() const { return database != nullptr; }
  std::string PlayerName() const;

  void ReportScore(const std::string& board, int64_t points, const Answer& answer);
  /// Progress never goes back; 100 unlocks.
  void ReportProgress(const std::string& achievement, double percent, const Answer& answer);
  void Increment(const std::string& achievement, int steps, const Answer& answer);
  void ShowAchievements() const;
  void ShowLeaderboard(const std::string& board) const;

  // Nothing while nobody is signed in.
  int StepsDone(const std::string& achievement) const;
  bool IsUnlocked(const std::string& achievement) const;
  /// The highest first.
  std::vector<Score> BestScores(const std::string& board, int count) const;

 private:
  /// 0 for an unknown achievement.
  int StepsOf(const std::string& achievement) const;
  bool Advance(const std::string& achievement, int64_t stepsDone);
  bool Attempt(std::string_view request, const std::function<void()>& work) const;

  std::unique_ptr<Database> database;
};

}  // namespace tarvik
