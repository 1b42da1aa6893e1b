/*
 * Remembers which colliders touch and tells their owners when that begins, lasts and ends. Report
 * clears the touching mark of pairs with a stirred side and lets Compare set it again where they
 * still meet; Tell then weighs the mark against each side's `entered` flag to choose the message.
 * Pairs hold plain pointers to fixtures, so Forget must run before a fixture goes.
 */
#include "platform/physics/detail/overlaps.h"

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"

namespace tarvik::detail {
namespace {

enum class Meeting { None, Trigger, Felt };

// A trigger on either side outranks a feeler. Two triggers can meet even if neither is mobile;
// otherwise one side must be.
Meeting MeetingOf(const Fixture& a, const Fixture& b) {
  const bool felt = (a.feeler && b.solid) || (b.feeler && a.solid);
  if (!a.trigger && !b.trigger && !felt) return Meeting::None;
  // What stands in the scenery has nothing to say about it.
  const bool scenery = !(a.trigger && b.trigger) && !a.mobile && !b.mobile;
  if (scenery || a.carrier == b.carrier || !TheWorld().Rules().Meets(a.layer).Contains(b.layer))
    return Meeting::None;
  return a.trigger || b.trigger ? Meeting::Trigger : Meeting::Felt;
}

/// As a feeler learns of a solid collider that it touches.
Collision Feel(Fixture& own, Fixture& other) {
  const PlacedShape placed = own.Placed();
  // The feeler's own origin stays as the point when its shape is not convex, as a probe must be,
  // or when no gap is found.
  Collision collision{other.collider, other.Owner(), own.collider,
                      FromBullet(placed.transform.getOrigin())};
  if (placed.shape->isConvex()) {
    if (const auto gap = NearestGap(placed, other.Placed(), 0)) {
      collision.point = gap->point;
      collision.normal = gap->normal;
    }
  }
  // Seen from the feeler: moving at 2 along x against a resting collider, it gets -2 along x.
  collision.relativeVelocity =
      other.VelocityBeforeStep(collision.point) - own.VelocityBeforeStep(collision.point);
  return collision;
}

// A fixture in no cluster counts as stirred, so its pairs end: Compare walks only the members of
// clusters.
bool HasStirred(const Fixture* fixture) {
  return !fixture->cluster || fixture->cluster->IsStirred();
}

}  // namespace

void Overlaps::Report(Space& space) {
  for (auto& [key, pair] : pairs) {
    if (HasStirred(pair.sides[0]) || HasStirred(pair.sides[1])) pair.touching = false;
  }
  space.ForEachStirredPair([this](Cluster& one, Cluster& other) { Compare(one, other); });
  // Settled before any handler runs, so that what handlers stir is kept for the next report.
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
      const Meeting meeting = MeetingOf(*a, *b);
      if (meeting == Meeting::None || !Touch(a->Placed(), b->Placed())) continue;
      // Ordered by serial, so that 7 and 3 give the key {3, 7} whichever cluster comes first. A
      // pair already known keeps its `entered` flags.
      const auto [older, newer] = a->serial < b->serial ? std::pair(a, b) : std::pair(b, a);
      const auto entry = pairs.try_emplace(
          {older->serial, newer->serial}, Pair{{older, newer}, {}, true, meeting == Meeting::Felt});
      entry.first->second.touching = true;
    }
  }
}

void Overlaps::Tell(Key key, int side) {
  const auto found = pairs.find(key);
  if (found == pairs.end()) return;
  Pair& pair = found->second;
  Fixture& own = *pair.sides[side];
  Fixture& other = *pair.sides[1 - side];
  // This leaves `entered` false for the solid side, so Forget does not tell it of an exit either.
  if (pair.felt && !own.feeler) return;
  // The old flag and the mark decide: false and true is Enter, true and true is Stay, true and
  // false is Exit.
  const bool entered = std::exchange(pair.entered[side], pair.touching);
  if (!entered && !pair.touching) return;
  if (pair.felt) {
    const auto notice = !pair.touching ? &Component::OnCollisionExit
                        : entered      ? &Component::OnCollisionStay
                                       : &Component::OnCollisionEnter;
    const Collision collision =
        pair.touching ? Feel(own, other) : Collision{other.collider, nullptr, own.collider};
    return NotifyOwners(own.collider, [&](Component& to) { (to.*notice)(collision); });
  }
  const auto notice = !pair.touching ? &Component::OnTriggerExit
                      : entered      ? &Component::OnTriggerStay
                                     : &Component::OnTriggerEnter;
  NotifyOwners(own.collider, [&](Component& to) { (to.*notice)(other.collider); });
}

void Overlaps::Forget(const Fixture& fixture) {
  std::vector<std::pair<Ref<Collider>, bool>> staying;  // and whether it felt the one that went
  std::erase_if(pairs, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.sides[0] != &fixture && pair.sides[1] != &fixture) return false;
    const int other = pair.sides[0] == &fixture;
    // Noted now and told after the erasing, since a handler may change `pairs`. The Ref shows when
    // an earlier handler has destroyed a collider.
    if (pair.entered[other]) staying.emplace_back(pair.sides[other]->collider, pair.felt);
    return true;
  });
  for (const auto& [collider, felt] : staying) {
    if (!collider || !collider->IsActiveAndEnabled() || collider->Object().IsDoomed()) continue;
    NotifyOwners(*collider, [&](Component& to) {
      felt ? to.OnCollisionExit({fixture.collider, nullptr, collider})
           : to.OnTriggerExit(fixture.collider);
    });
  }
}

}  // namespace tarvik::detail
