/*
 * Renders a template into a texture once that texture is first drawn. A copy of the template is
 * built under an inactive studio object, its enabled renderers fill a queue, and the box round the
 * queued vertices decides the final view. The scene is drawn too large and then averaged down to
 * the picture's size.
 */
#include "platform/render/picture.h"

#include <algorithm>

#include "platform/render/detail/gpu.h"
#include "platform/render/detail/pass.h"

namespace tarvik {
namespace {

/// The picture is drawn this many times too large each way, for smooth edges.
constexpr int kOversampling = 3;

/// The box round all that is queued, in the space of a camera turned by `rotation`.
Bounds Extent(const DrawQueue& queue, Quat rotation) {
  const Quat toCamera = Inverse(rotation);
  Bounds extent;
  for (const DrawItem& item : queue.Items()) {
    for (const Vertex& vertex : item.mesh->vertices) {
      for (size_t copy = 0; copy < item.instances.size(); ++copy) {
        // Bones of all copies lie in one list, copy after copy: with 20 bones each, bone 3 of copy
        // 2 is entry 43.
        const Mat4& placement = item.bones.empty()
                                    ? item.instances[copy].matrix
                                    : item.bones.at(copy * item.BonesOfEachCopy() + vertex.bone);
        extent.Include(toCamera * MultiplyPoint(placement, vertex.position));
      }
    }
  }
  return extent;
}

// The direction turns with the camera, so the light falls from the same side of the picture at any
// view angles.
Lighting StudioLight(Quat camera) {
  Lighting lighting;
  lighting.toSun = Normalized(camera * Vec3(-0.45f, 0.7f, -0.55f));
  lighting.sunlight = {0.68f, 0.64f, 0.57f};
  lighting.ambient = Vec3(0.72f);
  return lighting;
}

/// `large` holds colours already multiplied by their alpha, as blending over nothing leaves them.
void Shrink(const Texture& large, Texture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Vec4 sum(0);
      for (int i = 0; i < kOversampling * kOversampling; ++i) {
        sum += Channels(large.Pixel(x * kOversampling + i % kOversampling,
                                    y * kOversampling + i / kOversampling));
      }
      if (sum.a == 0) continue;
      // Dividing by the summed alpha undoes the multiplication. Three opaque red samples among
      // nine sum to (3, 0, 0, 3), which gives pure red at an alpha of one third.
      const Vec3 color = Vec3(sum) / sum.a;
      picture.SetPixel(x, y, {color.r, color.g, color.b, sum.a / (kOversampling * kOversampling)});
    }
  }
}

void Photograph(const SceneObject& subject, const PictureOptions& options, Texture& picture) {
  const Quat rotation = Euler(options.viewAngles);
  // A provisional, very large view, needed only to collect the items; the fitted one replaces it
  // below.
  DrawQueue queue(View::Box({kZero, rotation}, Vec3(1e4f)), StudioLight(rotation));
  for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) {
    if (renderer->IsEnabled()) renderer->Submit(queue);
  }
  const Bounds extent = Extent(queue, rotation);
  if (extent.IsEmpty()) return;

  const Vec2 pixels(picture.Width(), picture.Height());
  // Metres per pixel on each axis, margins included. The larger serves both, so nothing is
  // stretched: a subject 2 m wide and 1 m high in 256 by 256 pixels with a margin of 0.05 gets a
  // view about 2.22 m square.
  const Vec2 needed = Vec2(extent.Size()) / pixels / (1 - 2 * options.margin);
  const Vec2 size = pixels * std::max({needed.x, needed.y, 1e-6f});
  queue.view = View::Box({rotation * extent.Center(), rotation}, {size, extent.Size().z + 1});

  Texture large(picture.Width() * kOversampling, picture.Height() * kOversampling);
  DrawPass(queue, {.target = &large, .background = kClear});
  Shrink(Gpu::Current().Read(&large), picture);
}

}  // namespace

std::shared_ptr<Texture> PictureOf(Template subject, const PictureOptions& options) {
  auto texture = std::make_shared<Texture>(options.width, options.height, kClear, subject.name);
  if (!subject) return texture;
  texture->filter = Texture::Filter::Mipmapped;
  texture->FillWhenDrawn([subject = std::move(subject), options](Texture& picture) {
    // It must be inactive before the template is instantiated under it, or the components would
    // wake.
    SceneObject& studio = SceneObject::Create("Studio").SetActive(false);
    Guarded(studio, [&] { Photograph(Instantiate(subject, studio), options, picture); });
    studio.Destroy();
  });
  return texture;
}

}  // namespace tarvik
