/*
 * Passes requests on to the games service client after asking `StopCondition` whether they may go
 * out. The first instance created registers itself, survives scene changes and may connect at
 * once; the helper's methods look that instance up at each call. Connecting hands the client its
 * catalog and name source before signing in, and the outcome is raised through `onAuthResult`.
 */
#include "progression/games_services/play_games_instance.h"

#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/games_service.h"
#include "progression/games_services/games_settings.h"

namespace tarvik {
namespace {

// Gives the event a type of its own, so that looking it up by type cannot meet another
// `Event<bool>`.
struct SignInEvent : PlayGamesInstance::AuthResultDelegate {};

GamesService& Client() { return Service<GamesService>(); }

/// Logs a request's result after the values that it was made with.
GamesService::Answer Logged(const char* format, auto... values) {
  // The values are captured by copy because the answer may come after the request's caller has
  // returned. The result is added last, so it takes the highest placeholder in the format.
  return [=](bool result) { Log::Info(format, values..., result); };
}

void Forward(auto operation, const auto&... arguments) {
  // Without an instance the request is silently dropped.
  if (const auto games = PlayGamesInstance::Instance()) ((*games).*operation)(arguments...);
}

}  // namespace

PlayGamesInstance::AuthResultDelegate& PlayGamesInstance::onAuthResult() {
  return Service<SignInEvent>();
}

void PlayGamesInstance::OnCreate() {
  // Returning here leaves `instance` pointing at the first one and keeps the duplicate from
  // connecting.
  if (instance) return Object().SetActive(false).Destroy();
  instance = this;
  Object().KeepAcrossScenes();
  if (autoConnect) Connect();
}

bool PlayGamesInstance::StopCondition() {
  // A signed-in player passes whatever the game mode. Otherwise an online game or a switched-off
  // `autoConnect` stops the request, and in the remaining case it goes on right after `Connect`,
  // without a look at the sign-in's result.
  if (Client().IsSignedIn()) return false;
  if (GameData::IsOnline() || !autoConnect) return true;
  Connect();
  return false;
}

void PlayGamesInstance::Connect() {
  Client().logsRequests = true;
  Client().catalog = GamesSettings::Instance().Catalog();
  Client().playerName = [] { return PlayerInfo::PlayerName().value_or(""); };
  Client().SignIn([](bool result) {
    Log::Info("Connection to PlayGames result : {0}", result);
    onAuthResult().Raise(result);
  });
}

void PlayGamesInstance::ReportScore(const std::string& board, int64_t score) {
  // The second test is not redundant: for a signed-in player `StopCondition` gives false even in
  // an online game, where scores must still be held back.
  if (StopCondition() || GameData::IsOnline()) return;
  Client().ReportScore(board, score,
                       Logged("Report score {0} of leaderboard {1} - result:{2}", score, board));
}

void PlayGamesInstance::ReportProgress(const std::string& achievement, double progress) {
  if (StopCondition() || GameData::IsOnline()) return;
  Client().ReportProgress(
      achievement, progress,
      Logged("Report progress {0} of achievement {1} - result:{2}", progress, achievement));
}

void PlayGamesInstance::IncrementAchievement(const std::string& achievement, int steps) {
  // There is no test for an online game here, so a signed-in player's steps count there too,
  // unlike scores and progress.
  if (StopCondition()) return;
  Client().Increment(
      achievement, steps,
      Logged("Increment achievement {0} on {1} step(s) - result:{2}", achievement, steps));
}

void PlayGamesInstance::UnlockAchievement(const std::string& achievement) {
  if (StopCondition()) return;
  // Unlocking is reporting progress of 100 percent. It calls the client directly and so skips the
  // single-player rule of `ReportProgress`.
  Client().ReportProgress(achievement, 100,
                          Logged("Unlock achievement {0} - result: {1}", achievement));
}

void PlayGamesInstance::ShowLeaderboard(const std::string& board) {
  if (!StopCondition()) Client().ShowLeaderboard(board);
}

void PlayGamesInstance::ShowAchievements() {
  if (!StopCondition()) Client().ShowAchievements();
}

void PlayGamesInstance::SignOut() {
  if (!StopCondition()) Client().SignOut();
}

void PlayGamesInstanceHelper::Connect() { Forward(&PlayGamesInstance::Connect); }

void PlayGamesInstanceHelper::ReportScore(const std::string& board, int64_t score) {
  Forward(&PlayGamesInstance::ReportScore, board, score);
}

void PlayGamesInstanceHelper::ReportProgress(const std::string& achievement, double progress) {
  Forward(&PlayGamesInstance::ReportProgress, achievement, progress);
}

void PlayGamesInstanceHelper::IncrementAchievement(const std::string& achievement, int steps) {
  Forward(&PlayGamesInstance::IncrementAchievement, achievement, steps);
}

void PlayGamesInstanceHelper::UnlockAchievement(const std::string& achievement) {
  Forward(&PlayGamesInstance::UnlockAchievement, achievement);
}

void PlayGamesInstanceHelper::ShowLeaderboard(const std::string& board) {
  Forward(&PlayGamesInstance::ShowLeaderboard, board);
}

void PlayGamesInstanceHelper::ShowAchievements() { Forward(&PlayGamesInstance::ShowAchievements); }
void PlayGamesInstanceHelper::SignOut() { Forward(&PlayGamesInstance::SignOut); }

}  // namespace tarvik
