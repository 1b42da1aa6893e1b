/*
 * Keeps the scene recipes and at most one pending load in a single service, and switches scenes in
 * `Advance`. The load functions just record a request, once its index or name has been checked.
 * `Advance` then runs the recipe's preparations, destroys the old scene and builds the new one,
 * with an event after each of those last two steps.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/service.h"
#include "platform/scene/detail/guard.h"
#include "platform/scene/detail/scene_graph.h"

namespace tarvik::Scenes {
namespace {

struct PendingLoad {
  int index;
  bool inBackground;
  size_t prepared = 0;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

struct SceneList {
  std::vector<SceneRecipe> recipes;
  int active = -1;
  std::optional<PendingLoad> pending;
  Event<> onUnloaded, onLoaded;
};

SceneList& List() { return Service<SceneList>(); }

int Require(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) throw std::out_of_range(Format("there is no scene named \"{0}\"", name));
  return index;
}

std::shared_ptr<const SceneLoad> Request(int index, bool inBackground) {
  if (index < 0 || index >= Count())
    throw std::out_of_range(Format("there is no scene {0}", index));
  // A pending request is replaced whole, so preparation starts again from the first step, and the
  // status handed out for the old request stays not done.
  List().pending = {index, inBackground};
  return List().pending->status;
}

}  // namespace

void Add(SceneRecipe recipe) { List().recipes.push_back(std::move(recipe)); }
int Count() { return List().recipes.size(); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const SceneRecipe& recipe : List().recipes) names.push_back(recipe.name);
  return names;
}

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(List().recipes, name, &SceneRecipe::name);
  return found == List().recipes.end() ? -1 : found - List().recipes.begin();
}

int ActiveIndex() { return List().active; }
std::string ActiveName() { return ActiveIndex() < 0 ? "" : List().recipes[ActiveIndex()].name; }

void Load(int index) { Request(index, false); }
void Load(std::string_view name) { Load(Require(name)); }
std::shared_ptr<const SceneLoad> LoadInBackground(int index) { return Request(index, true); }
std::shared_ptr<const SceneLoad> LoadInBackground(std::string_view name) {
  return LoadInBackground(Require(name));
}

Event<>& OnUnloaded() { return List().onUnloaded; }
Event<>& OnLoaded() { return List().onLoaded; }

void Advance() {
  SceneList& list = List();
  if (!list.pending) return;
  PendingLoad& load = *list.pending;
  // A copy, since adding a scene while one of its steps runs could move the recipes in the list.
  const SceneRecipe recipe = list.recipes[load.index];
  const auto where = [&] { return "scene " + recipe.name; };

  while (load.prepared < recipe.preparations.size()) {
    Guard(where, recipe.preparations[load.prepared++]);
    // The extra 1 leaves room for the build: with three preparations progress reads 0.25, 0.5 and
    // 0.75, and 1 comes with the finished scene. A background load returns after each of them, so
    // its switch falls in the fourth call.
    load.status->progress = load.prepared / (recipe.preparations.size() + 1.f);
    if (load.inBackground) return;
  }

  // Taken out first, since the new scene may ask for the next as it wakes.
  const PendingLoad due = *std::exchange(list.pending, {});
  Service<SceneGraph>().DestroyScene(false);
  Guard(where, [&] { list.onUnloaded.Raise(); });
  // Listeners of `onUnloaded` still see the old index, the builder already sees the new one.
  list.active = due.index;
  Guard(where, [&] { BuildWhole(recipe.build); });
  *due.status = {.progress = 1, .isDone = true};
  Guard(where, [&] { list.onLoaded.Raise(); });
}

}  // namespace tarvik::Scenes
