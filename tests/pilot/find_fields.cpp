// What `find` tells about each kind of component, beyond its path and pose. A row for a base class
// also serves the classes derived from it.

#include "find.h"
#include "platform/audio/audio_source.h"

namespace tarvik {
namespace {

using Fields = nlohmann::ordered_json;

template <class T>
Describer Row(Fields (*describe)(T&)) {
  return [describe](Component& component, Fields& fields) {
    if (auto* match = dynamic_cast<T*>(&component)) fields.update(describe(*match));
  };
}

}  // namespace

const std::vector<Describer>& Describers() {
  static const std::vector<Describer> kTable = {
      Row<AudioSource>([](AudioSource& source) -> Fields {
        return {{"clip", source.clip ? source.clip->Name() : ""}, {"playing", source.IsPlaying()}};
      }),
  };
  return kTable;
}

}  // namespace tarvik
