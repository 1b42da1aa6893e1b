/*
 * Finds scene components by a class name given as text and describes each in JSON. The name is
 * compared with the component's real type and then with its bases, read from the type records of
 * the Itanium C++ ABI, so it needs a compiler that follows that ABI. The describers then add what
 * is special to each kind.
 */
#include "find.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace tarvik {
namespace {

/// As in "tarvik.Drumo.SceneLoader".
std::string DottedName(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, so `free` has to release it. On failure the
  // pointer is null and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
  return name;
}

/// The compiler's own type records list each class's bases, so no class has to be registered.
bool IsOrDerivesFrom(const std::type_info& type, const std::string& name) {
  // The added dots make whole name parts match: "Player" fits "tarvik.Player" but not
  // "tarvik.NetworkPlayer".
  if (("." + DottedName(type)).ends_with("." + name)) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsOrDerivesFrom(*single->__base_type, name);
  }
  // Covers several or virtual bases. A class with no base fits neither cast, which leaves null
  // here and ends the search with false.
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several && std::ranges::any_of(
                        std::span(several->__base_info + 0, several->__base_count),
                        [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

}  // namespace

nlohmann::ordered_json DescribeAll(const std::string& type) {
  auto objects = nlohmann::ordered_json::array();
  const auto matches = [&](Component& one) { return IsOrDerivesFrom(typeid(one), type); };
  for (Component* component : FindComponents(matches)) {
    const SceneObject& object = component->Object();
    objects.push_back({{"path", object.Path()},
                       {"position", ToList(object.Position())},
                       {"forward", ToList(object.Forward())},
                       {"enabled", component->IsEnabled()}});
    // Each describer sees each component and leaves the fields alone if the kind is not its own.
    for (const Describer& describe : Describers()) describe(*component, objects.back());
  }
  return objects;
}

}  // namespace tarvik
