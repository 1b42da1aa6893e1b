/*
 * Reads the quest list from JSON and keeps each quest's progress in the player's store under its
 * id, with the completion date in the preferences. A quest goes from Start, which writes 0,
 * through ApplyCount up to its count, to Collect or Skip, which both end it with -1 and a date.
 * Available then weighs that date against the lock.
 */
#include "progression/quests/quests.h"

#include <algorithm>
#include <charconv>

#include "data/catalogs/catalog_entry.h"
#include "data/catalogs/common_settings.h"
#include "data/locale/lang_manager.h"
#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "progression/analytics/analytics_event.h"

namespace tarvik {
namespace {

using Quest = Quests::Quest;

constexpr int kCompleted = -1;
// A tick is 100 nanoseconds, so this is 3600 seconds of 10,000,000 ticks.
constexpr float kTicksPerHour = 3.6e10f;
// This many hours make 3.6e16 ticks, well inside int64_t, so the cast in LockEnd cannot overflow.
constexpr double kLongestLockHours = 1e6;

std::string DateKey(const Quest& quest) {
  return Format("{0}_completed", PlayerInfo::GenerateTag(quest.id));
}

std::string Shown(const Quest& quest, const std::string& text) {
  // Without a language manager the text is shown as it stands, even if it is an id.
  return quest.localized && Drumo::Locale::LangManager::Instance() ? Localized(text) : text;
}

void End(const Quest& quest, std::string_view event) {
  // Skipped and collected quests both pass here, so a single quest that is skipped is finished for
  // good.
  quest.Complete();
  PlayerInfo::SetActiveQuest(std::nullopt);
  Analytics::Send(event, {{"quest", quest.id}});
}

}  // namespace

Quest Quest::FromJson(const Json& json) {
  json.AllowOnly({"id", "localized", "nameFormat", "description", "icon", "type", "count",
                  "targets", "reward", "single", "lockAfterComplete", "lockHours"});
  Quest quest;
  quest.id = json["id"].As<std::string>();
  json["localized"].ReadInto(quest.localized);
  json["nameFormat"].ReadInto(quest.nameFormat);
  json["description"].ReadInto(quest.description);
  json["icon"].ReadInto(quest.icon.path);
  if (json["type"].Exists()) {
    // The names must keep the order of QuestType, since their index is cast to it.
    quest.type = QuestType(json["type"].IndexAmong({"KILL", "CATCH", "TRAP_KILL"}));
  }
  // The bound keeps a quest that has just started at 0 from having its reward waiting already.
  json["count"].AtLeast(1).ReadInto(quest.count);
  if (json["targets"].Exists()) quest.targets = json["targets"].List(ReadAnimalType);
  json["reward"].AtLeast(0).ReadInto(quest.reward);
  json["single"].ReadInto(quest.single);
  json["lockAfterComplete"].ReadInto(quest.lockAfterComplete);
  json["lockHours"].Between(0, kLongestLockHours).ReadInto(quest.lockHours);
  return quest;
}

std::string Quest::NameFormat() const { return Shown(*this, nameFormat); }
std::string Quest::Name() const { return Format(NameFormat(), count); }
std::string Quest::Description() const { return Shown(*this, description); }

bool Quest::Targets(AnimalType animal) const { return std::ranges::count(targets, animal) > 0; }

int Quest::CompletedCount() const { return PlayerInfo::GetInt(id); }
bool Quest::Completed() const { return CompletedCount() == kCompleted; }

int64_t Quest::LastCompletedDate() const {
  const std::string text = Preferences::GetString(DateKey(*this), "0");
  int64_t ticks = 0;
  // Text that is not a number leaves `ticks` at 0, as if the quest had been completed at tick 0.
  std::from_chars(text.data(), text.data() + text.size(), ticks);
  return ticks;
}

void Quest::SetLastCompletedDate(int64_t ticks) const {
  Preferences::SetString(DateKey(*this), std::to_string(ticks));
}

int64_t Quest::LockEnd() const {
  const auto lock = static_cast<int64_t>(lockHours * kTicksPerHour);
  // Capping the date first keeps the sum in range: a stored INT64_MAX gives INT64_MAX again,
  // whatever the lock, instead of overflowing.
  return std::min(LastCompletedDate(), INT64_MAX - lock) + lock;
}

bool Quest::Available() const {
  if (!Completed()) return true;
  if (single) return false;
  return !lockAfterComplete || Time::UtcTicks() >= LockEnd();
}

void Quest::Start() const { PlayerInfo::SetInt(id, 0); }

void Quest::ApplyCount() const {
  // Start must have come first: from -1 the first animal would only bring the progress to 0.
  if (CompletedCount() < count) PlayerInfo::SetInt(id, CompletedCount() + 1);
}

void Quest::Complete() const {
  PlayerInfo::SetInt(id, kCompleted);
  SetLastCompletedDate(Time::UtcTicks());
}

void Quest::Collect() const {
  Find<PlayerMoney>()->AddMoney(reward);
  End(*this, AnalyticsEvent::QUEST_FINISH);
}

void Quest::Skip() const { End(*this, AnalyticsEvent::QUEST_CANCEL); }

const Quests& Quests::Instance() {
  return SettingsAsset<Quests>(CommonSettings::GenerateResourcePath(FILE_NAME));
}

Quests Quests::FromJson(const Json& json) {
  json.AllowOnly({"quests"});
  return {json["quests"].List(Quest::FromJson)};
}

const Quest* Quests::findById(std::optional<std::string_view> id) const {
  return FindEntry(quests, id);
}

const Quest* Quests::Running() const { return findById(PlayerInfo::ActiveQuest()); }

}  // namespace tarvik
