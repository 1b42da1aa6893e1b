/*
 * Measures a mesh when first asked and keeps the result until a change is announced, which also
 * lets go of the uploaded copy.
 */
#include "platform/render/mesh.h"

namespace tarvik {

const Bounds& Mesh::LocalBounds() const {
  if (!bounds) {
    bounds.emplace();
    for (const Vertex& vertex : vertices) bounds->Include(vertex.position);
  }
  return *bounds;
}

void Mesh::MarkChanged() {
  bounds.reset();
  uploaded.reset();
}

}  // namespace tarvik
