/*
 * Keeps a table of makers by type and path and runs a maker on the first load; later loads share
 * its result. Templates go through the same table.
 */
#include "platform/scene/resources.h"

#include <map>

#include "platform/core/service.h"

namespace tarvik::Resources {
namespace {

struct Entry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};

struct Shelf {
  // The type is part of the key because `Load` casts the untyped pointer without a check.
  std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

}  // namespace

void AddUntyped(std::type_index type, std::string path,
                std::function<std::shared_ptr<void>()> make) {
  // Adding a key again replaces both maker and result, so the next load makes a new one.
  Service<Shelf>().entries[{type, std::move(path)}] = {std::move(make)};
}

std::shared_ptr<void> LoadUntyped(std::type_index type, std::string_view path) {
  auto& entries = Service<Shelf>().entries;
  const auto found = entries.find({type, std::string(path)});
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

void AddTemplate(std::string path, std::function<void(SceneObject&)> build) {
  // "birds/red" gives "red"; without a slash, `npos + 1` wraps to 0 and the whole path is the
  // name.
  const Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
  Add<Template>(std::move(path), [recipe] { return std::make_shared<Template>(recipe); });
}

Template LoadTemplate(std::string_view path) {
  const auto recipe = Load<Template>(path);
  return recipe ? *recipe : Template{};
}

}  // namespace tarvik::Resources
