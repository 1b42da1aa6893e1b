/*
 * Registers receivers on an event and follows, through one shared string, who was called and in
 * which order. Both tests raise the event twice and change its receivers in between or during the
 * first call.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct Listener : Tracked {
  std::string& heard;

  explicit Listener(std::string& heard) : heard(heard) {}
  void Number(int number) { heard += std::to_string(number); }
  void Dash() { heard += '-'; }
};

TEST(Event, KeepsOrderAndRemovesTheLastOccurrence) {
  std::string heard;
  Listener listener(heard), other(heard);
  Event<int> event;
  event.Add(listener, &Listener::Number);
  event.Add(&listener, &Listener::Dash);
  event.Add(Ref<Listener>(listener), &Listener::Number);
  event.Raise(1);
  event.Remove(other, &Listener::Number);
  event.Remove(listener, &Listener::Number);
  event.Raise(2);
  // The first raise gives "1-1". Removing a receiver that was never added does nothing, and
  // removing Number takes its later entry, so the second raise gives "2-".
  EXPECT_EQ(heard, "1-12-");
}

TEST(Event, RaisesASnapshotAndSkipsDestroyedReceivers) {
  std::string heard;
  Listener removed(heard), added(heard);
  auto destroyed = std::make_unique<Listener>(heard);
  Event<int> event;
  event.Add([&] {
    // This runs inside the first raise: the cleared receiver still hears 1, the added one waits
    // for the second raise, and the destroyed one is skipped.
    event.Clear();
    event.Add(added, &Listener::Dash);
    destroyed.reset();
  });
  event.Add(destroyed, [](Listener& listener) { listener.heard += "gone"; });
  event.Add(removed, &Listener::Number);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(heard, "1-");
}

}  // namespace
}  // namespace tarvik
