#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

/// Every component of that class, or of one derived from it, on an active object. `type` is the
/// class's name, with as much of its namespace as is wanted: "Player", "OnlineAction.Player".
nlohmann::ordered_json DescribeAll(const std::string& type);

/// Adds what journeys need to read about a component, if it is of the kind it knows.
using Describer = std::function<void(Component&, nlohmann::ordered_json& fields)>;
/// The table in find_fields.cpp.
const std::vector<Describer>& Describers();

inline nlohmann::ordered_json ToList(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace tarvik
