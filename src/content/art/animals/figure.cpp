/*
 * Brings a modelled figure to metres and gives models and clips their two smooth curves.
 */
#include "content/art/animals/figure.h"

#include <cmath>

namespace tarvik {

void Figure::Finish(MeshBuilder& builder, float metresPerUnit) {
  builder.All().Mottle(0.035f).Warp([&](Vec3 point) { return point * metresPerUnit; });
  // Built after the warp, so the mesh is in metres like the bones and boxes scaled below.
  mesh = builder.Build();
  for (Bone& bone : bones) bone.position *= metresPerUnit;
  for (Volume& volume : volumes) {
    volume.pose.position *= metresPerUnit;
    volume.size *= metresPerUnit;
  }
  body = {body.min * metresPerUnit, body.max * metresPerUnit};
}

float Wave(float turns) { return std::sin(2 * kPi * turns); }

float Pulse(float at, float start, float peak, float end) {
  return SmoothStep(start, peak, at) - SmoothStep(peak, end, at);
}

}  // namespace tarvik
