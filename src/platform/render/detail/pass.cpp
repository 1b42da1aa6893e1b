/*
 * Turns a draw queue into GL calls, either for a camera's picture or for the shadow map. Both
 * passes close the queue, send its bones, bind the target, clear it in `Begin` and send the `Pass`
 * block before they draw the first item. GL state outlives a draw and a pass, so each surface sets
 * its own blending, depth writing and culling. The shadow pass fills the map that the camera's
 * pass after it reads.
 */
#include "platform/render/detail/pass.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/core/time.h"
#include "platform/render/detail/gpu.h"
#include "platform/render/detail/sky.h"

namespace tarvik {
namespace {

using Blend = Material::Blend;

/// Solid items, after which a rasteriser on the processor is handed what it has so far.
constexpr int kHandOverEvery = 16;
using Shading = Material::Shading;

/// The `Pass` block of common.glsl, which explains its fields.
struct PassBlock {
  // The struct is sent byte for byte, so its order and sizes must agree with the shader's block.
  // Matrices and four-float vectors alone avoid the padding that a `Vec3` could bring.
  Mat4 viewProjection;
  Mat4 worldToShadow;
  Vec4 eye, toSun, sunlight, ambient, fog, shadow;
  Vec4 lampPlaces[Lamp::kMaxCount], lampCones[Lamp::kMaxCount], lampLights[Lamp::kMaxCount];
};

void SendPassBlock(Gpu& gpu, const DrawQueue& queue) {
  const Lighting& lighting = queue.lighting;
  // The number of lamps travels in the last part of `toSun`. `shadow` is not named here and so
  // starts at zero, which leaves a strength of 0 when there is no shadow.
  PassBlock block{.viewProjection = queue.view.viewProjection,
                  .eye = {queue.view.eye, Time::Now()},
                  .toSun = {lighting.toSun, lighting.lamps.size()},
                  .sunlight = {lighting.sunlight, 0},
                  .ambient = {lighting.ambient, lighting.reflection},
                  .fog = Channels(lighting.fogColor.WithAlpha(lighting.fogDensity))};
  if (const auto& shadow = lighting.shadow) {
    block.worldToShadow = shadow->fromSun.viewProjection;
    // For a radius of 30 and a depth of 120, a map pixel is 60 / 1024 = 0.059 metres wide, and the
    // map is 120 / 60 = 2 times as deep as it is wide.
    block.shadow = {shadow->strength, 2 * shadow->radius / Shadow::kMapSize,
                    shadow->depth / (2 * shadow->radius), 0};
  }
  for (size_t i = 0; i < lighting.lamps.size(); ++i) {
    const Lamp& lamp = lighting.lamps[i];
    block.lampPlaces[i] = {lamp.position, 1 / lamp.range};
    block.lampCones[i] = {lamp.direction, lamp.edgeCosine};
    // Times a cosine's excess over the edge, this gives 0 at the cone's edge and 2 on its axis. A
    // point light's edge of -3 makes it 0.5, so the product is at least 1 in every direction.
    block.lampLights[i] = {lamp.light, 2 / (1 - lamp.edgeCosine)};
  }
  gpu.SetPassBlock(std::as_bytes(std::span(&block, 1)));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  // Blended surfaces are still tested against depth but leave none, so they do not hide what is
  // drawn behind them later.
  glDepthMask(blend == Blend::Opaque);
  if (blend == Blend::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha builds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The additive case
    // above leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

/// Confines drawing to that part of the bound target, and clears what the setup asks for there.
void Begin(Vec2 targetSize, const PassSetup& setup) {
  const glm::ivec2 low = glm::round(setup.viewport.Min() * targetSize);
  // Both edges are rounded, not the width, so that neighbouring viewports meet without a gap or
  // overlap. Halves of a target 101 wide become 51 and 50. GL refuses a negative size, hence the
  // floor of 0.
  const glm::ivec2 size =
      glm::max(glm::ivec2(glm::round(setup.viewport.Max() * targetSize)) - low, 0);
  glViewport(low.x, low.y, size.x, size.y);
  glScissor(low.x, low.y, size.x, size.y);
  // `glClear` heeds the scissor but not the viewport, so a partial viewport needs the test to
  // protect the rest of the target.
  Switch(GL_SCISSOR_TEST, Vec2(size) != targetSize);
  Switch(GL_DEPTH_TEST, setup.testsDepth);
  // Besides blending, this turns depth writing on. Without it, a mask left off by an earlier sky
  // or blended item would stop the depth from being cleared.
  SetBlend(Blend::Opaque);
  const Color background = setup.background.value_or(kClear);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear((setup.background ? GL_COLOR_BUFFER_BIT : 0) |
          (setup.testsDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

std::string Define(const char* name, bool wanted) {
  return wanted ? std::string("#define ") + name + "\n" : "";
}

/// Picks the shader's variant for how the item's vertices are placed.
Shader& UsePlacing(Gpu& gpu, const DrawItem& item, const char* name, const std::string& defines) {
  const float sway = item.material->GetFloat(Material::kSway);
  Shader& shader =
      gpu.Use(name, defines + Define("SKINNED", !item.bones.empty()) + Define("SWAYS", sway != 0));
  shader.Set("uSway", Vec4(sway));
  if (!item.bones.empty()) {
    // The bones of the whole pass were sent together, so the shader needs the item's first bone
    // and the step from one copy to the next.
    shader.Set("uBoneRange", {static_cast<float>(item.firstBone),
                              static_cast<float>(item.BonesOfEachCopy()), 0, 0});
  }
  Switch(GL_CULL_FACE, !item.material->twoSided);
  // Mirroring reverses the winding of triangles, so the faces to drop are then the front ones.
  glCullFace(item.mirrored ? GL_FRONT : GL_BACK);
  return shader;
}

void DrawSurface(Gpu& gpu, const DrawItem& item, const Lighting& lighting) {
  const Material& material = *item.material;
  const std::shared_ptr<Texture> texture = material.GetTexture(Material::kMainTexture);
  const bool lit = material.shading != Shading::Unlit;
  // `Gpu` keeps its variants by name and defines, so the defines are joined in a fixed order.
  // Shadow and lamp code is asked for only where the material is lit.
  Shader& shader = material.shading == Shading::Water
                       ? UsePlacing(gpu, item, "water", {})
                       : UsePlacing(gpu, item, "surface",
                                    Define("LIT", lit) + Define("TEXTURED", texture != nullptr) +
                                        Define("FACETED", material.shading == Shading::Faceted) +
                                        Define("SHADOWED", lit && item.shadowed) +
                                        Define("LAMPLIT", lit && item.lamplit) +
                                        Define("SOLID", material.blend == Blend::Opaque));
  // Fog swallows a glow rather than colouring it.
  const Color fog = material.blend == Blend::Additive ? kBlack : lighting.fogColor;
  // The alpha carries the density, and 0 turns fog off for this surface.
  shader.Set("uSurfaceFog", Channels(fog.WithAlpha(material.fogged ? lighting.fogDensity : 0)));
  shader.Set("uColor", Channels(material.GetColor(Material::kColor)));
  shader.Set("uEmission", Channels(material.GetColor(Material::kEmission, kBlack)));
  shader.Set("uTextureOffset", {material.GetTextureOffset(Material::kMainTexture), 0, 0});
  if (texture) gpu.BindMainTexture(*texture);
  SetBlend(material.blend);
  gpu.Draw(item);
}

}  // namespace

void DrawPass(DrawQueue& queue, const PassSetup& setup) {
  Gpu& gpu = Gpu::Current();
  queue.Close();
  const std::vector<DrawItem>& items = queue.Items();
  for (const DrawItem& item : items) {
    if (const auto texture = item.material->GetTexture(Material::kMainTexture)) Gpu::Fill(*texture);
  }
  gpu.SendBones(queue.Bones());
  Begin(gpu.BindTarget(setup.target), setup);
  SendPassBlock(gpu, queue);

  // The sky comes after all that is solid, so that only the pixels left over pay for it.
  auto item = items.begin();
  // Relies on the queue's order: the loop ends at the first item that is blended or queued as
  // transparent. `item` stays there, and the last loop draws everything from it onwards over the
  // sky.
  for (; item != items.end() && (item->material->blend == Blend::Opaque &&
                                 item->material->renderQueue < Material::kTransparentQueue);
       ++item) {
    DrawSurface(gpu, *item, queue.lighting);
    // With 40 solid items this falls after the 16th and the 32nd; the call below the loop covers
    // the last 8.
    if ((item - items.begin()) % kHandOverEvery == kHandOverEvery - 1) gpu.HandOver();
  }
  gpu.HandOver();
  if (setup.sky) {
    SetBlend(Blend::Opaque);
    glDepthMask(GL_FALSE);
    // The dome is seen from within, so its triangles must show whichever way they wind.
    glDisable(GL_CULL_FACE);
    DrawSky(gpu, *setup.sky, queue.lighting);
  }
  for (; item != items.end(); ++item) DrawSurface(gpu, *item, queue.lighting);
}

void DrawShadowPass(DrawQueue& casters) {
  Gpu& gpu = Gpu::Current();
  casters.Close();
  gpu.SendBones(casters.Bones());
  gpu.BindShadowTarget();
  // The default setup covers the whole map and clears depth alone, as it has no background.
  Begin(Vec2(Shadow::kMapSize), {});
  SendPassBlock(gpu, casters);
  for (const DrawItem& item : casters.Items()) {
    if (item.material->blend != Blend::Opaque) continue;
    // Placing the vertices as `DrawSurface` does keeps a shadow in step with a swaying or skinned
    // shape.
    UsePlacing(gpu, item, "shadow", {});
    gpu.Draw(item);
  }
  gpu.HandOver();
}

}  // namespace tarvik
