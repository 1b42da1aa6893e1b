#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/shader.h"
#include "platform/render/graphics.h"

namespace tarvik {

struct GpuMesh {
  GlBuffer vertices;
  GlBuffer indices;
};

struct GpuTexture {
  GlTexture pixels;
  // Once it has been drawn into:
  std::optional<GlFramebuffer> framebuffer;
  std::optional<GlRenderbuffer> depth;
};

/// The graphics card: it takes meshes and textures as they are needed, and counts what is drawn.
/// Wherever a target is asked for, null is the screen.
class Gpu {
 public:
  DrawStats stats;

  /// Makes the context current, and starts afresh when that is a new one.
  static Gpu& Current();

  /// Compiles the variant when it is first asked for.
  Shader& Use(const std::string& shader, const std::string& defines = {});
  /// The bytes of the `Pass` block of common.glsl.
  void SetPassBlock(std::span<const std::byte> block);
  /// Runs the texture's put-off fill. That may itself draw, so it comes before a pass begins.
  static void Fill(Texture& texture);
  void BindMainTexture(Texture& texture);
  /// The bones of a whole pass, before it begins: a rasteriser that draws all of a pass at its end
  /// would otherwise have to finish each draw before the next could change them.
  void SendBones(std::span<const Mat4> bones);

  /// Gives the target's size in pixels.
  Vec2 BindTarget(Texture* target);
  void BindShadowTarget();
  void Draw(const DrawItem& item);
  void Finish() { glFinish(); }
  /// Lets a rasteriser that draws on the processor start on what it has been given, while the rest
  /// is still being sent; it would otherwise wait for the end of the pass. A tiling graphics card
  /// would split its pass there, so only the first is told.
  void HandOver() {
    if (drawsOnProcessor) glFlush();
  }
  /// Around the drawing of a whole frame. A frame drawn on the window is shown as the next one
  /// begins when the rasteriser draws on the processor: it then finishes the frame while the game
  /// works out the next, where showing it at once would wait for that.
  void BeginFrame();
  void EndFrame();
  /// The screen comes out opaque.
  Texture Read(Texture* target);

 private:
  Gpu();
  GpuTexture& Upload(Texture& texture);
  const GpuMesh& Upload(const Mesh& mesh);
  void BindInstances(std::span<const MeshInstance> instances);

  std::map<std::pair<std::string, std::string>, Shader> shaders;
  GlBuffer passBlock;
  GlBuffer instanceStream;
  GpuMesh stream;
  GlTexture shadowMap;
  /// The shadows' pass and the camera's take turns, so that neither waits for the other's drawing
  /// to end before its bones are sent.
  GlTexture boneTextures[2];
  int boneTurn = 0;
  bool drawsOnProcessor = false;
  bool frameToShow = false;
  GlFramebuffer shadowTarget;
  std::optional<Texture> offScreen;
};

}  // namespace tarvik
