/*
 * Collects flat shapes into batches, each a single mesh with one texture. A shape is cut against
 * every clip on the stack, measured, and added to a batch chosen so that drawing the batches in
 * order keeps later shapes over earlier ones. The renderer at the end fills a new list each time
 * it is submitted and hands it to the queue with its object's matrix.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

#include "platform/render/detail/draw_queue.h"

namespace tarvik {
namespace {

/// Positive when `b` lies anticlockwise of `a`.
float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Strict comparisons: shapes that only share an edge do not overlap, so neighbouring tiles can
// still share batches.
bool Overlap(Rect a, Rect b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

std::array<Vec2, 4> CornersOf(Rect rect) {
  return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

/// Keeps what lies to the left of the line.
void Cut(std::vector<FlatVertex>& shape, Vec2 from, Vec2 to) {
  // Positive on the left of the line, and zero everywhere when `from` and `to` coincide, so a
  // repeated clip corner cuts nothing.
  const auto side = [&](const FlatVertex& v) { return Turn(to - from, v.position - from); };
  if (std::ranges::all_of(shape, [&](const FlatVertex& v) { return side(v) >= 0; })) return;
  std::vector<FlatVertex> kept;
  for (size_t i = 0; i < shape.size(); ++i) {
    const FlatVertex& a = shape[i];
    const FlatVertex& b = shape[(i + 1) % shape.size()];
    if (side(a) >= 0) kept.push_back(a);
    if ((side(a) >= 0) == (side(b) >= 0)) continue;
    // The share of the way from `a` to `b` at which the line is crossed: sides of 3 and -1 give 3
    // / 4.
    const float t = side(a) / (side(a) - side(b));
    kept.push_back(
        {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
  }
  shape = std::move(kept);
}

}  // namespace

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, Rect rect, Rect uv, Color color) {
  const auto places = CornersOf(rect);
  const auto uvs = CornersOf(uv);
  std::array<FlatVertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = {places[i], uvs[i], color};
  AddPolygon(texture, corners);
}

void DrawList::AddPolygon(const std::shared_ptr<Texture>& texture,
                          std::span<const FlatVertex> corners) {
  if (std::ranges::all_of(corners, [](const FlatVertex& v) { return v.color.a <= 0; })) return;
  std::vector<FlatVertex> shape(corners.begin(), corners.end());
  for (const std::vector<Vec2>& clip : clips) {
    // A clip without area is stored as an empty outline, which hides everything.
    if (clip.empty()) return;
    for (size_t i = 0; i < clip.size(); ++i) Cut(shape, clip[i], clip[(i + 1) % clip.size()]);
  }
  if (shape.size() < 3) return;

  Bounds box;
  for (const FlatVertex& corner : shape) box.Include(Vec3(corner.position, 0));
  // Measured after clipping, so parts that are cut away do not force a new batch.
  Mesh& mesh = BatchFor(texture, {box.min.x, box.min.y, box.Size().x, box.Size().y}).mesh;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const FlatVertex& corner : shape) {
    mesh.vertices.push_back({Vec3(corner.position, 0), -kForward, corner.color, corner.uv});
  }
  for (uint32_t i = 2; i < shape.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

void DrawList::PushClip(Rect rect) {
  rect.width = std::max(rect.width, 0.f);
  rect.height = std::max(rect.height, 0.f);
  PushClip(CornersOf(rect));
}

void DrawList::PushClip(std::span<const Vec2> outline) {
  std::vector<Vec2>& clip = clips.emplace_back(outline.begin(), outline.end());
  float area = 0;
  // Twice the signed area. A clockwise outline is turned round because `Cut` keeps the left; one
  // with no area stays on the stack as an empty entry, so that `PopClip` still matches.
  for (size_t i = 2; i < clip.size(); ++i) area += Turn(clip[i - 1] - clip[0], clip[i] - clip[0]);
  if (area < 0) std::ranges::reverse(clip);
  if (area == 0) clip.clear();
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, Rect area) {
  // Looks back from the newest batch and stops at the first that has this texture or is
  // overlapped. After batches with textures A and B, a new shape in A joins the first unless it
  // overlaps B; then it starts a third.
  auto batch = std::find_if(batches.rbegin(), batches.rend(), [&](const Batch& earlier) {
    return earlier.texture == texture ||
           std::ranges::any_of(earlier.covered, [&](Rect other) { return Overlap(area, other); });
  });
  Batch& chosen =
      batch != batches.rend() && batch->texture == texture ? *batch : batches.emplace_back(texture);
  chosen.covered.push_back(area);
  return chosen;
}

Bounds FlatRenderer::WorldBounds() const {
  if (!paint) return {};
  return Bounds{{area.Min(), 0}, {area.Max(), 0}}.Transformed(Object().Matrix());
}

void FlatRenderer::Submit(DrawQueue& queue) {
  if (!paint) return;
  DrawList list;
  Guarded(Object(), [&] { paint(list); });
  queue.AddFlat(list, Object().Matrix());
}

}  // namespace tarvik
