#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/services/analytics.h"
#include "platform/storage/json.h"

namespace tarvik {

/// The analytics events of this data folder so far, each as "name key=value ...".
inline std::vector<std::string> SentEvents() {
  std::vector<std::string> events;
  std::ifstream file(Application::DataPath(Analytics::kFileName));
  for (std::string line; std::getline(file, line);) {
    const Json record = Json::Parse(line, "analytics");
    events.push_back(record["event"].As<std::string>());
    for (const auto& [key, value] : record["parameters"].Fields())
      events.back() += ' ' + key + '=' + value.As<std::string>();
  }
  return events;
}

}  // namespace tarvik
