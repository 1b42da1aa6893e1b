/*
 * Sorts still copies into square cells as they are added and picks the visible ones for each view.
 * Submitting rejects whole cells first, then single copies, sorts the rest by distance and shares
 * them out among the levels of detail, so that each level in use becomes one item for the queue.
 */
#include "platform/render/instanced_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/detail/draw_queue.h"

namespace tarvik {
namespace {

constexpr float kCellSize = 32;  ///< metres
/// The last part of the reach, over which copies shrink away.
constexpr float kShrinkingPart = 0.12f;
/// A zoomed view is narrow but long, so it cannot afford all the detail that its zoom asks for.
constexpr float kMaxZoomGain = 2.5f;

struct Sighted {
  float distance;
  const MeshInstance* instance;
};

}  // namespace

InstancedRenderer::InstancedRenderer(std::vector<Detail> levels, std::shared_ptr<Material> material)
    : details(std::move(levels)) {
  if (details.empty() || std::ranges::any_of(details, [](auto& level) { return !level.mesh; })) {
    throw std::invalid_argument("An instanced renderer needs a mesh for each level of detail");
  }
  receivesShadows = false;
  SetMaterial(std::move(material));
}

void InstancedRenderer::Add(const Mat4& matrix, Color tint) {
  const Bounds box = details.front().mesh->LocalBounds().Transformed(matrix);
  // `floor` rather than a bare cast, so that -1 m falls in cell -1 and not in cell 0 with +1 m.
  // The cell follows the copy's origin, while its bounds grow to hold the whole copy.
  const Vec3 place = glm::floor(Vec3(matrix[3]) / kCellSize);
  Cell& cell = cells[{static_cast<int>(place.x), static_cast<int>(place.z)}];
  cell.copies.push_back({{matrix, tint}, box.Center(), Length(box.Size()) / 2});
  cell.bounds.Include(box);
  bounds.Include(box);
  ++count;
}

void InstancedRenderer::Submit(DrawQueue& queue) {
  const View& view = queue.view;
  const float gain = Clamp(view.zoom, 1, kMaxZoomGain);
  const float reach = std::min(details.back().distance * gain, view.reach[Object().Layer()]);

  std::vector<DrawItem> items(details.size());
  std::vector<Sighted> sighted;
  // Distance of the furthest lamplit copy; -1, which is below any distance, when there is none.
  float lampsEnd = -1;
  for (const auto& [place, cell] : cells) {
    if (view.DistanceTo(cell.bounds) > reach || !view.frustum.Touches(cell.bounds)) continue;
    if (queue.isHidden(cell.bounds)) continue;
    for (const Placed& copy : cell.copies) {
      const float distance = Distance(copy.center, view.eye);
      if (distance >= reach || !view.frustum.Touches(copy.center, copy.radius)) continue;
      sighted.push_back({distance, &copy.instance});
      if (queue.lighting.IsLamplit({copy.center - copy.radius, copy.center + copy.radius})) {
        lampsEnd = std::max(lampsEnd, distance);
      }
    }
  }
  std::ranges::sort(sighted, {}, &Sighted::distance);

  size_t level = 0;
  // Nearest first, so the level only ever moves on, and the first copy in an item gives it its
  // nearest distance.
  for (auto [distance, instance] : sighted) {
    while (level + 1 < details.size() && distance > details[level].distance * gain) ++level;
    DrawItem& item = items[level];
    if (item.instances.empty()) {
      item.mesh = details[level].mesh.get();
      item.distance = distance;
      item.shadowed = receivesShadows && queue.lighting.IsShadowed(distance);
      item.lamplit = distance <= lampsEnd;
    }
    Mat4& matrix = item.instances.emplace_back(*instance).matrix;
    // With a reach of 100 m, a copy at 94 m gets (1 - 0.94) / 0.12, half its size. The floor of
    // 0.01 keeps the matrix from collapsing to nothing.
    const float size = Clamp((1 - distance / reach) / kShrinkingPart, 0.01f, 1);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= size;
  }
  for (DrawItem& item : items) {
    if (item.mesh) queue.AddParts(*this, std::move(item));
  }
}

}  // namespace tarvik
