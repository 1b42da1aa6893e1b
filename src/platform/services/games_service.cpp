/*
 * Keeps achievement steps and daily scores in a local database, whose presence is what being
 * signed in means. Each request checks that and the catalog first, then does its database work
 * inside `Attempt`, which turns a `FatalError` into a logged false. Both ways of reporting
 * progress end in `Advance`, the one place that writes achievements. The reading methods use the
 * same guard and fall back to zero or an empty list.
 */
#include "platform/services/games_service.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/detail/database.h"

namespace tarvik {
namespace {

constexpr int64_t kTicksPerDay = 24 * 3600 * Time::kTicksPerSecond;

// Does no harm to tables that exist. The key of `scores` allows one row per board, player and day,
// and the upsert in `ReportScore` relies on it.
void CreateTables(Database& database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, steps INTEGER NOT NULL)");
  // Days count from 1 January of the year 1.
  database.Run(
      "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, "
      "day INTEGER NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (board, player, day))");
}

template <class T>
T Read(const Database::Cell& cell) {
  // A cell of another type, such as a null, reads as zero or an empty string.
  return std::holds_alternative<T>(cell) ? std::get<T>(cell) : T{};
}

}  // namespace

GamesService::GamesService() = default;
GamesService::~GamesService() = default;

bool GamesService::Attempt(std::string_view request, const std::function<void()>& work) const {
  // The game can be played without its achievements, so nothing here may end it.
  try {
    work();
    return true;
  } catch (const FatalError& error) {
    Log::Warning("Games service: cannot {0}: {1}", request, error.what());
    return false;
  }
}

void GamesService::SignIn(const Answer& answer) {
  const std::string path = Application::DataPath(kFileName);
  if (logsRequests) Log::Info("Games service: signing in to {0}", path);
  // A second sign-in answers true and keeps the open database. If opening throws, `database` stays
  // null and nobody is signed in. The answer is called outside the guard, so what it throws is not
  // swallowed.
  answer(IsSignedIn() || Attempt("sign in", [&] {
           database = std::make_unique<Database>(Database::OpenOrReplace(path, CreateTables));
         }));
}

void GamesService::SignOut() { database.reset(); }

std::string GamesService::PlayerName() const {
  return IsSignedIn() && playerName ? playerName() : "";
}

void GamesService::ReportScore(const std::string& board, int64_t points, const Answer& answer) {
  if (!IsSignedIn() || !std::ranges::count(catalog.leaderboards, board)) return answer(false);
  answer(Attempt("store a score", [&] {
    // The larger value wins within a day: 120 and then 90 leaves 120. The next UTC day starts a
    // new row.
    database->Run(
        "INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT (board, player, day) "
        "DO UPDATE SET points = max(points, excluded.points)",
        {board, PlayerName(), Time::UtcTicks() / kTicksPerDay, points});
  }));
}

void GamesService::ReportProgress(const std::string& achievement, double percent,
                                  const Answer& answer) {
  // Clamping would let a NaN through, and converting that to an integer is undefined.
  if (std::isnan(percent)) return answer(false);
  // The fraction is cut off, so nothing unlocks early: 99.9 percent of 3 steps is 2.997 and counts
  // as 2.
  const double steps = StepsOf(achievement) * std::clamp(percent, 0.0, 100.0) / 100;
  answer(Advance(achievement, static_cast<int64_t>(steps)));
}

void GamesService::Increment(const std::string& achievement, int steps, const Answer& answer) {
  // Added in 64 bits, so a huge step count cannot overflow before `Advance` caps it.
  answer(steps > 0 && Advance(achievement, int64_t{StepsDone(achievement)} + steps));
}

bool GamesService::Advance(const std::string& achievement, int64_t stepsDone) {
  const int64_t needed = StepsOf(achievement);
  // With 10 steps needed, a count of 12 is stored as 10. A count below the stored one leaves the
  // row alone but still answers true, since the statement itself succeeded.
  return IsSignedIn() && needed > 0 && Attempt("store an achievement", [&] {
           database->Run(
               "INSERT INTO achievements VALUES (?, ?) ON CONFLICT (id) "
               "DO UPDATE SET steps = excluded.steps WHERE excluded.steps > steps",
               {achievement, std::min(stepsDone, needed)});
         });
}

void GamesService::ShowAchievements() const {
  if (IsSignedIn()) onShowAchievements.Raise();
}

void GamesService::ShowLeaderboard(const std::string& board) const {
  if (IsSignedIn()) onShowLeaderboard.Raise(board);
}

int GamesService::StepsOf(const std::string& achievement) const {
  const auto found = std::ranges::find(catalog.achievements, achievement, &Achievement::id);
  return found == catalog.achievements.end() ? 0 : found->steps;
}

int GamesService::StepsDone(const std::string& achievement) const {
  if (!IsSignedIn()) return 0;
  int64_t steps = 0;
  Attempt("read an achievement", [&] {
    const auto rows = database->Run("SELECT steps FROM achievements WHERE id = ?", {achievement});
    if (!rows.empty()) steps = Read<int64_t>(rows[0][0]);
  });
  // The catalog may now ask for fewer steps than were stored: 10 stored against 5 needed reads as
  // 5.
  return static_cast<int>(std::clamp<int64_t>(steps, 0, StepsOf(achievement)));
}

bool GamesService::IsUnlocked(const std::string& achievement) const {
  // An unknown achievement has 0 steps done of 0 needed; the floor of 1 keeps it from passing as
  // unlocked.
  return StepsDone(achievement) >= std::max(StepsOf(achievement), 1);
}

std::vector<GamesService::Score> GamesService::BestScores(const std::string& board,
                                                          int count) const {
  if (!IsSignedIn()) return {};
  std::vector<Score> scores;
  // Day 739416 becomes Julian day 2460841.5, which reads as 2025-06-15. Among equal points the
  // earlier day comes first, and a player can appear once for each day.
  Attempt("read the scores", [&] {
    // 1721425.5 is the Julian day on which our count of days begins.
    for (const Database::Row& row :
         database->Run("SELECT player, points, date(day + 1721425.5) FROM scores "
                       "WHERE board = ? ORDER BY points DESC, day LIMIT ?",
                       {board, int64_t{count}})) {
      scores.push_back(
          {Read<std::string>(row[0]), Read<int64_t>(row[1]), Read<std::string>(row[2])});
    }
  });
  return scores;
}

}  // namespace tarvik
