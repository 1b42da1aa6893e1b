/*
 * Keeps a list of the living static events, which they join when constructed and leave when
 * destroyed, so that handlers can be found or cleared everywhere at once.
 */
#include "platform/core/event.h"

#include <filesystem>

namespace tarvik::StaticEvents {
namespace {

// Made on first use, since the events register themselves while the program starts.
std::vector<Entry*>& Entries() {
  static std::vector<Entry*> entries;
  return entries;
}

}  // namespace

Entry::Entry(std::source_location declared) : declared(declared) { Entries().push_back(this); }

// The list was complete before any static entry was, so it is destroyed after them.
Entry::~Entry() { std::erase(Entries(), this); }

std::string Entry::Where() const {
  return std::filesystem::path(declared.file_name()).filename().string() + ":" +
         std::to_string(declared.line());
}

std::vector<std::string> Holding() {
  std::vector<std::string> holding;
  for (const Entry* entry : Entries()) {
    if (entry->LiveHandlers() > 0) holding.push_back(entry->Where());
  }
  return holding;
}

void ResetAll() {
  for (Entry* entry : Entries()) entry->Reset();
}

}  // namespace tarvik::StaticEvents
