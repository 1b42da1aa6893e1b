/*
 * Keeps all preferences in a map in memory and stores the changed ones in an SQLite table. Getters
 * read the map alone. Setters and deletions change it at once and note the key, and
 * `Store::Commit` writes the noted keys when the engine reaches `Phase::Commit`. A change made
 * after the last commit is therefore not in the file.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <set>
#include <utility>

#include "platform/core/service.h"
#include "platform/scene/engine.h"
#include "platform/storage/detail/database.h"

namespace tarvik::Preferences {
namespace {

// Both widenings are exact, so `ValueOf` can narrow the cell back to the same number.
Database::Cell CellOf(const Value& value) {
  if (auto* whole = std::get_if<int>(&value)) return int64_t{*whole};
  if (auto* real = std::get_if<float>(&value)) return double{*real};
  return std::get<std::string>(value);
}

Value ValueOf(const Database::Cell& cell) {
  if (auto* whole = std::get_if<int64_t>(&cell)) return static_cast<int>(*whole);
  if (auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
  if (auto* text = std::get_if<std::string>(&cell)) return *text;
  return NAN;  // which SQLite keeps as null
}

class Store : public Tracked {
 public:
  Store()
      : database(Database::OpenOrReplace(Application::DataPath(kFileName),
                                         [this](Database& opened) { Load(opened); })) {
    Engine::On(Phase::Commit).Add(this, &Store::Commit);
  }

  const Values& All() const { return values; }

  void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // The type counts too: an int 1 replaced by a float 1 is a change. NaN equals nothing, so
    // setting it again is stored again.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
  }

  // Takes its own copy of the key, since `DeleteAll` names a key inside the map and erasing the
  // entry destroys that one. A key that is not there leaves nothing to write.
  void Delete(std::string key) {
    if (values.erase(key)) changedKeys.insert(std::move(key));
  }

 private:
  void Load(Database& opened) {
    // `OpenOrReplace` may run this a second time on a fresh file, and what the damaged one gave
    // must not remain.
    values.clear();
    // The value column has no type of its own, so each value keeps the one it was written with.
    opened.Run(
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const Database::Row& row : opened.Run("SELECT key, value FROM preferences")) {
      if (auto* key = std::get_if<std::string>(&row[0])) values[*key] = ValueOf(row[1]);
    }
  }

  void Commit() {
    if (changedKeys.empty()) return;
    database.Transaction([this] {
      for (const std::string& key : changedKeys) {
        // What the map holds now decides, not the history: a key set and then deleted between two
        // commits is only deleted.
        if (const auto found = values.find(key); found != values.end()) {
          database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, CellOf(found->second)});
        } else {
          database.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
      }
    });
    // Reached only when the transaction has succeeded; if it throws, the keys stay noted.
    changedKeys.clear();
  }

  // The database must stay the last member: its initialiser calls `Load`, which fills `values`,
  // and members are constructed in the order of their declaration.
  Values values;
  std::set<std::string> changedKeys;
  Database database;
};

// A value of another type counts as absent and is not converted: `GetInt` on a stored float gives
// the default.
template <class T>
std::optional<T> Get(std::string_view key) {
  const auto found = All().find(key);
  if (found == All().end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

}  // namespace

void Open() { Service<Store>(); }

int GetInt(std::string_view key, int defaultValue) { return Get<int>(key).value_or(defaultValue); }

float GetFloat(std::string_view key, float defaultValue) {
  return Get<float>(key).value_or(defaultValue);
}

std::optional<std::string> GetString(std::string_view key) { return Get<std::string>(key); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return GetString(key).value_or(std::string(defaultValue));
}

bool HasKey(std::string_view key) { return All().contains(key); }

// This is the live map, so later changes show through the reference, and deleting a key
// invalidates iterators to it.
const Values& All() { return Service<Store>().All(); }

void SetInt(std::string_view key, int value) { Service<Store>().Set(key, value); }

void SetFloat(std::string_view key, float value) { Service<Store>().Set(key, value); }

void SetString(std::string_view key, std::optional<std::string> value) {
  if (value) {
    Service<Store>().Set(key, std::move(*value));
  } else {
    DeleteKey(key);
  }
}

void DeleteKey(std::string_view key) { Service<Store>().Delete(std::string(key)); }

// Each pass starts from a new `begin()`, because the deletion invalidates the old one. Going
// through `DeleteKey` notes each key, so that the next commit removes its row.
void DeleteAll() {
  while (!All().empty()) DeleteKey(All().begin()->first);
}

}  // namespace tarvik::Preferences
