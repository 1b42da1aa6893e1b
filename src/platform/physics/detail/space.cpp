/*
 * Files clusters by their boxes and yields candidates that callers must still measure. Place puts
 * a cluster in `inert` or in `all`, adds it to `sensors` if it senses something, and unless it is
 * inert marks it stirred. ForEachStirredPair works from those marks until Settle clears them.
 * Trees and marks hold plain pointers, so a cluster must be removed before it goes.
 */
#include "platform/physics/detail/space.h"

#include "platform/physics/detail/fixture.h"

namespace tarvik::detail {
namespace {

constexpr float kPlay = 0.5f;        // metres a moving cluster may go before it is filed again
constexpr float kLongestRay = 1e5f;  // metres

template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
  Visit visit;

  explicit LeafVisitor(Visit visit) : visit(visit) {}
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<Cluster*>(leaf->data)); }
};

auto Gather(std::vector<Fixture*>& found, LayerMask layers) {
  return LeafVisitor([&found, layers](const Cluster& cluster) {
    if (!(cluster.layers & layers).Bits()) return;
    for (Fixture* member : cluster.members) {
      if (layers.Contains(member->layer)) found.push_back(member);
    }
  });
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

void File(btDbvt& tree, btDbvtNode*& leaf, Cluster& cluster, const Bounds& bounds) {
  btDbvtVolume volume = VolumeOf(bounds);
  if (leaf) {
    // A box still inside its leaf changes nothing. One that has left is filed with kPlay added on
    // each side: 0.2 to 1.2 becomes -0.3 to 1.7.
    tree.update(leaf, volume, kPlay);
  } else {
    leaf = tree.insert(volume, &cluster);
  }
}

void Unfile(btDbvt& tree, btDbvtNode*& leaf) {
  if (leaf) tree.remove(leaf);
  leaf = nullptr;
}

}  // namespace

// Leaf nodes survive the rebuild, so the pointers that clusters keep stay good.
void Rebalance(btDbvt& tree) { tree.optimizeTopDown(4); }

void Space::Place(Cluster& cluster, const Bounds& bounds) {
  // Remove goes by `filedInert`, the tree in which the cluster lies, so that flag may change only
  // afterwards.
  if (cluster.leaf && cluster.filedInert != cluster.inert) Remove(cluster);
  if (!cluster.leaf) ++(cluster.inert ? inertAdditions : additions);
  cluster.filedInert = cluster.inert;
  if (cluster.inert) {
    inertLayers = inertLayers | cluster.layers;
    File(inert, cluster.leaf, cluster, bounds);
    return;
  }
  File(all, cluster.leaf, cluster, bounds);
  if (cluster.sensed.Bits()) {
    File(sensors, cluster.sensorLeaf, cluster, bounds);
  } else {
    Unfile(sensors, cluster.sensorLeaf);
  }
  // Stirred even if the loose leaf stayed as it was, because the colliders inside may have moved.
  Stir(cluster);
}

void Space::Remove(Cluster& cluster) {
  Unfile(cluster.filedInert ? inert : all, cluster.leaf);
  Unfile(sensors, cluster.sensorLeaf);
  // The slot is emptied rather than erased, as the other clusters' slots are positions in this
  // list.
  if (cluster.IsStirred()) stirred[cluster.stirredSlot] = nullptr;
  cluster.stirredSlot = -1;
}

void Space::Stir(Cluster& cluster) {
  if (cluster.IsStirred()) return;
  cluster.stirredSlot = static_cast<int>(stirred.size());
  stirred.push_back(&cluster);
}

bool Space::Rebalance() {
  // A level of 300 filed at once passes the mark of 250 and is rebuilt; a tree of 1000 waits for
  // 600 additions.
  if (inertAdditions >= 100 + inert.m_leaves / 2) {
    inertAdditions = 0;
    detail::Rebalance(inert);
  }
  // Only a rebuild of `all` is reported to the caller.
  if (additions < 100 + all.m_leaves / 2) return false;
  additions = 0;
  detail::Rebalance(all);
  return true;
}

std::vector<Fixture*> Space::Near(const Bounds& region, LayerMask layers) const {
  const btDbvtVolume volume = VolumeOf(region);
  return Search(layers, [&](const btDbvt& tree, btDbvt::ICollide& gather) {
    tree.collideTV(tree.m_root, volume, gather);
  });
}

// The caller must still apply its own length: for 0.01 a whole metre is searched, and nothing past
// kLongestRay is.
std::vector<Fixture*> Space::Along(const Ray& ray, float length, LayerMask layers) const {
  // Never so short that its direction is lost far from the origin.
  const Vec3 end = ray.At(Clamp(length, 1, kLongestRay));
  return Search(layers, [&](const btDbvt& tree, btDbvt::ICollide& gather) {
    btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(end), gather);
  });
}

std::vector<Fixture*> Space::Search(LayerMask layers, const Walk& walk) const {
  std::vector<Fixture*> found;
  auto gather = Gather(found, layers);
  walk(all, gather);
  // `inertLayers` only grows, so at worst this walks the inert tree for nothing.
  if ((layers & inertLayers).Bits()) walk(inert, gather);
  return found;
}

void Space::ForEachStirredPair(const std::function<void(Cluster&, Cluster&)>& visit) const {
  for (Cluster* cluster : stirred) {
    if (!cluster || !cluster->leaf) continue;
    LeafVisitor neighbours([&](Cluster& other) {
      // Unstirred neighbours have slot -1 and pass. Two stirred ones meet on the later one's turn,
      // slots 2 and 5 on that of 5, and equality leaves out the cluster itself.
      if (other.stirredSlot >= cluster->stirredSlot) return;
      if (((cluster->sensed & other.layers) | (other.sensed & cluster->layers)).Bits()) {
        visit(*cluster, other);
      }
    });
    // A cluster that senses nothing matters only to those that do, so `sensors` is enough for it.
    const btDbvt& tree = cluster->sensorLeaf ? all : sensors;
    tree.collideTV(tree.m_root, cluster->leaf->volume, neighbours);
  }
}

void Space::Settle() {
  for (Cluster* cluster : stirred) {
    // Without this reset Stir would take the cluster for marked and not list it again.
    if (cluster) cluster->stirredSlot = -1;
  }
  stirred.clear();
}

}  // namespace tarvik::detail
