#pragma once

#include <array>

#include "content/art/animals/beast_shape.h"
#include "content/art/animals/figure.h"

namespace tarvik {

/// Where the joints of a land animal are at rest, in shoulder heights. Its mesh and its motions are
/// both made from this.
struct Beast {
  /// A leg takes three bones from `kFirstLeg` on; the trunk's exist only where there is one.
  enum BoneIndex {
    kBody,
    kNeck,
    kHead,
    kJaw,
    kRightEar,
    kLeftEar,
    kTail,
    kTailTip,
    kFirstLeg,
    kTrunk = kFirstLeg + 12,
    kTrunkTip
  };
  enum LegIndex { kRightFore, kLeftFore, kRightHind, kLeftHind };

  struct Leg {
    int bone;
    bool isFore;
    Vec3 root, knee, hock, toe;
  };

  explicit Beast(const BeastShape& shape);

  /// The head's own space, with the middle of the skull at the origin and the nose along z.
  Vec3 OnHead(Vec3 point) const { return head.position + head.rotation * point; }
  /// The end of the muzzle, in the head's space.
  Vec3 Snout() const;
  /// The points along the tail and the trunk, for `along` in 0..1.
  Vec3 OnTail(float along) const;
  Vec3 OnTrunk(float along) const;
  bool IsUpright() const { return shape.legs.hands > 0; }

  const BeastShape& shape;
  Vec3 hips, shoulders;  ///< on the middle line of the torso
  Vec3 spine, back;      ///< the directions from the hips to the shoulders, and out of the back
  Vec3 neck;
  Pose head;
  std::array<Leg, 4> legs;
  std::vector<Figure::Bone> bones;

 private:
  Leg PlaceLeg(int index) const;
  void ListBones();
};

/// `detail` as the mesh builder takes it: below 1 for a look from afar.
Figure ModelBeast(const Beast& beast, float detail = 1);
/// Adds the head with all that grows from it.
void ModelBeastHead(const Beast& beast, MeshBuilder& mesh);
/// `sections` cut into bands about `width` wide, every second one in `stripe`.
std::vector<MeshBuilder::Section> Striped(const std::vector<MeshBuilder::Section>& sections,
                                          float width, Color ground, Color stripe);

ClipSet AnimateBeast(const Beast& beast, const AnimalPace& pace);

}  // namespace tarvik
