#include "platform/physics/detail/overlaps.h"

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"

namespace tarvik::detail {
namespace {

bool CanPair(const Fixture& a, const Fixture& b) {
  if (!a.trigger && !b.trigger) return false;
  // A trigger that stands in the scenery has nothing to say about it.
  const bool scenery = !(a.trigger && b.trigger) && !a.mobile && !b.mobile;
  return !scenery && a.carrier != b.carrier && TheWorld().Rules().Meets(a.layer).Contains(b.layer);
}

bool HasStirred(const Fixture* fixture) {
  return !fixture->cluster || fixture->cluster->IsStirred();
}

}  // namespace

void Overlaps::Report(Space& space) {
  for (auto& [key, pair] : pairs) {
    if (HasStirred(pair.sides[0]) || HasStirred(pair.sides[1])) pair.touching = false;
  }
  space.ForEachStirredPair([this](Cluster& one, Cluster& other) { Compare(one, other); });
  space.Settle();

  // A handler may switch any collider off, so no iterator is kept across one.
  for (auto next = pairs.begin(); next != pairs.end();) {
    const Key key = next->first;
    const bool ended = !next->second.touching;
    Tell(key, 0);
    Tell(key, 1);
    if (ended) pairs.erase(key);
    next = pairs.upper_bound(key);
  }
}

void Overlaps::Compare(Cluster& one, Cluster& other) {
  for (Fixture* a : one.members) {
    for (Fixture* b : other.members) {
      if (!CanPair(*a, *b) || !Touch(a->Placed(), b->Placed())) continue;
      const auto [older, newer] = a->serial < b->serial ? std::pair(a, b) : std::pair(b, a);
      const auto entry = pairs.try_emplace({older->serial, newer->serial}, Pair{{older, newer}});
      entry.first->second.touching = true;
    }
  }
}

void Overlaps::Tell(Key key, int side) {
  const auto found = pairs.find(key);
  if (found == pairs.end()) return;
  Pair& pair = found->second;
  const bool entered = std::exchange(pair.entered[side], pair.touching);
  if (!entered && !pair.touching) return;
  const auto notice = !pair.touching ? &Component::OnTriggerExit
                      : entered      ? &Component::OnTriggerStay
                                     : &Component::OnTriggerEnter;
  Collider& other = pair.sides[1 - side]->collider;
  NotifyOwners(pair.sides[side]->collider, [&](Component& to) { (to.*notice)(other); });
}

void Overlaps::Forget(const Fixture& fixture) {
  std::vector<Ref<Collider>> staying;
  std::erase_if(pairs, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.sides[0] != &fixture && pair.sides[1] != &fixture) return false;
    const int other = pair.sides[0] == &fixture;
    if (pair.entered[other]) staying.emplace_back(pair.sides[other]->collider);
    return true;
  });
  for (const Ref<Collider>& collider : staying) {
    if (!collider || !collider->IsActiveAndEnabled() || collider->Object().IsDoomed()) continue;
    NotifyOwners(*collider, [&](Component& to) { to.OnTriggerExit(fixture.collider); });
  }
}

}  // namespace tarvik::detail
