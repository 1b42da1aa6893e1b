#include "platform/core/service.h"

#include <vector>

namespace tarvik {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtShutdown(void (*release)()) { releases.push_back(release); }

void ReleaseServices() {
  // A destructor may ask for a service that is already gone; that one is then released again.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

size_t LiveServices() { return releases.size(); }

}  // namespace tarvik
