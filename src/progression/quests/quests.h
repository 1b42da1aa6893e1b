#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogs/resource_path.h"
#include "hunt/wildlife/animal_type.h"

namespace tarvik {

class Json;

/// The goals that a player can hunt for, in the order of the quest page. One runs at a time.
struct Quests {
  static constexpr std::string_view FILE_NAME = "Quests";

  enum class QuestType { KILL, CATCH, TRAP_KILL };

  /// A quest never changes: its progress is in the store, which is why all of it is const.
  struct Quest {
    std::string id;
    bool localized = false;  ///< `nameFormat` and `description` are language ids
    std::string nameFormat = "Smite {0} animals";
    std::string description;
    TexturePath icon;
    QuestType type = QuestType::KILL;
    int count = 1;
    std::vector<AnimalType> targets;  ///< a trap quest takes any animal
    int reward = 100;
    bool single = false;  ///< can be completed only once
    bool lockAfterComplete = true;
    float lockHours = 24;

    static Quest FromJson(const Json& json);

    std::string NameFormat() const;
    std::string Name() const;
    std::string Description() const;
    bool Targets(AnimalType animal) const;

    /// Animals counted so far, or -1 from its completion until it is started again.
    int CompletedCount() const;
    bool Completed() const;
    /// The count is reached and the reward not yet collected.
    bool RewardWaits() const { return CompletedCount() >= count; }
    /// In UTC ticks, as is `LockEnd`.
    int64_t LastCompletedDate() const;
    void SetLastCompletedDate(int64_t ticks) const;
    int64_t LockEnd() const;
    bool Available() const;

    void Start() const;
    void ApplyCount() const;
    void Complete() const;
    /// Completes it as the running quest, and pays its reward into the scene's purse.
    void Collect() const;
    /// The same without the reward.
    void Skip() const;
  };

  std::vector<Quest> quests;

  static const Quests& Instance();
  static Quests FromJson(const Json& json);

  /// Null when there is none. The list lasts for the run, so the pointer may be kept.
  const Quest* findById(std::optional<std::string_view> id) const;
  const Quest* Running() const;
};

}  // namespace tarvik
