#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/format.h"

namespace tarvik {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

/// Never destroyed, since handles in statics are read until the process ends.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(slots.generations.size());
    slots.generations.push_back(1);
    Identity::generations = slots.generations.data();
  }
  identity.slot = slots.free.back();
  identity.generation = slots.generations[identity.slot];
  slots.free.pop_back();
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (!identity.IsAlive()) return;
  Slots& slots = TheSlots();
  // A slot that has used up its generations is never handed out again.
  if (++slots.generations[identity.slot] != 0) slots.free.push_back(identity.slot);
}

void ThrowEmptyRef(const std::type_info& handle) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(Format("an empty {0} was used", name ? name.get() : handle.name()));
}

}  // namespace tarvik
