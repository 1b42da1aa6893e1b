/*
 * Appends each event with its time as one line of JSON, after moving aside a file that the line
 * would push past the limit.
 */
#include "platform/services/analytics.h"

#include <filesystem>
#include <fstream>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/json.h"

namespace tarvik::Analytics {

void Send(std::string_view event, const Parameters& parameters) {
  const JsonValue record =
      JsonValue::Object{{"event", std::string(event)},
                        {"ticks", Time::UtcTicks()},
                        {"parameters", JsonValue::Object(parameters.begin(), parameters.end())}};
  const std::string line = record.Text() + '\n';

  const std::string path = Application::DataPath(kFileName);
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(path, missing);
  // The size counts only if it could be read, which it cannot before the first event. A failed
  // rename does not throw; the line then goes into the full file.
  if (!missing && size + line.size() > kMaxFileSize)
    std::filesystem::rename(path, path + ".old", missing);
  // Flushed here, so that a failed write shows in the stream's state.
  if (!(std::ofstream(path, std::ios::app) << line << std::flush))
    Log::Warning("Cannot write to {0}", path);
}

}  // namespace tarvik::Analytics
