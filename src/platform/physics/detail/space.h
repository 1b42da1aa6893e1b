#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <functional>
#include <vector>

#include "platform/physics/detail/convert.h"
#include "platform/scene/layers.h"

namespace tarvik::detail {

struct Fixture;

/// Colliders that are filed under one box: all of a body's, or a lone one. A body's box leaves room
/// for its bones to swing, so they are not looked at until something comes near.
struct Cluster {
  std::vector<Fixture*> members;
  LayerMask layers;  ///< those its members are on
  LayerMask sensed;  ///< those its triggers, and its solid colliders that feelers feel, look for
  /// Its layers meet none, so that only queries ever find it. Such clusters are filed apart, where
  /// neither triggers nor queries for other layers pass them: a forest's leaves are many.
  bool inert = false;

  bool IsStirred() const { return stirredSlot >= 0; }

 private:
  friend class Space;

  btDbvtNode* leaf = nullptr;
  btDbvtNode* sensorLeaf = nullptr;
  bool filedInert = false;
  int stirredSlot = -1;
};

/// The index that queries and triggers search. It also knows which clusters have stirred, that is,
/// moved or changed, since the triggers last looked.
class Space {
 public:
  /// Files the cluster, or moves it.
  void Place(Cluster& cluster, const Bounds& bounds);
  void Remove(Cluster& cluster);
  void Stir(Cluster& cluster);
  /// Rebuilds the tree after many additions, such as a level's; true when it did.
  bool Rebalance();

  // Colliders on those layers that may be there; their poses are not yet brought up to date.
  std::vector<Fixture*> Near(const Bounds& region, LayerMask layers) const;
  std::vector<Fixture*> Along(const Ray& ray, float length, LayerMask layers) const;

  /// Visits, once each, the neighbours of which one has stirred and one may sense the other.
  void ForEachStirredPair(const std::function<void(Cluster&, Cluster&)>& visit) const;
  void Settle();

 private:
  using Walk = std::function<void(const btDbvt& tree, btDbvt::ICollide& visit)>;
  /// The colliders on those layers among the clusters that `walk` visits in each tree.
  std::vector<Fixture*> Search(LayerMask layers, const Walk& walk) const;

  btDbvt all;  ///< but the inert
  btDbvt inert;
  LayerMask inertLayers;  ///< those that the inert have been on
  btDbvt sensors;
  std::vector<Cluster*> stirred;
  int additions = 0;
  int inertAdditions = 0;
};

/// Rebuilds a tree that has grown lopsided from being filled in order.
void Rebalance(btDbvt& tree);

}  // namespace tarvik::detail
