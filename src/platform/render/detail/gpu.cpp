/*
 * Carries out draw items in OpenGL ES and keeps the graphics card's copies of textures and meshes.
 * `Current` starts over with a new `Gpu` when the old one's objects belong to an earlier context.
 * Copies are made when first needed and hang on the texture or mesh itself; streamed geometry,
 * instances and pass data go into shared buffers that are refilled at each use. Some OpenGL state
 * is set once in the constructor, and the main texture unit is left active between calls, which
 * the texture uploads rely on.
 */
#include "platform/render/detail/gpu.h"

#include <algorithm>
#include <cstddef>
#include <glm/matrix.hpp>
#include <string_view>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/service.h"
#include "platform/render/detail/context.h"

namespace tarvik {
namespace {

/// The attribute locations of common.glsl.
enum Attribute : GLuint {
  kPosition,
  kNormal,
  kColor,
  kUv,
  kBone,
  kFirstOfInstance,  ///< the four columns of the matrix, then the tint
  // Four columns and a tint take 80 bytes, or five slots of 16, so locations 5 to 9 belong to the
  // instance and the count is 10.
  kAttributeCount = kFirstOfInstance + sizeof(MeshInstance) / sizeof(Vec4)
};

/// As in common.glsl.
constexpr size_t kBonesInRow = 256;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class Items>
void Send(GLenum kind, GLuint buffer, const Items& items, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, std::span(items).size_bytes(), items.data(), usage);
}

void PointAtVertices(GLuint buffer) {
  // The pointers take the buffer that is bound at the time of the call, so this has to come first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto floats = [](Attribute attribute, int count, size_t offset) {
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
  };
  floats(kPosition, 3, offsetof(Vertex, position));
  floats(kNormal, 3, offsetof(Vertex, normal));
  floats(kColor, 4, offsetof(Vertex, color));
  floats(kUv, 2, offsetof(Vertex, uv));
  glVertexAttribIPointer(kBone, 1, GL_INT, sizeof(Vertex), Offset(offsetof(Vertex, bone)));
}

/// For the bound texture.
void SetSampling(Texture::Filter filter, Texture::Wrap wrap) {
  const GLint magnify = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint minify = filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
  const GLint edge = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace

Gpu& Gpu::Current() {
  Context::MakeCurrent();
  auto& gpu = Service<std::unique_ptr<Gpu>>();
  if (!gpu || !gpu->passBlock.IsCurrent()) gpu.reset(new Gpu());
  return *gpu;
}

Gpu::Gpu() {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // The comparison gives 0 or 1: a divisor of 1 moves on once for each copy instead of once for
    // each vertex.
    glVertexAttribDivisor(attribute, attribute >= kFirstOfInstance);
  }

  glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Shadow::kMapSize, Shadow::kMapSize);
  SetSampling(Texture::Filter::Smooth, Texture::Wrap::Clamp);
  // Reads give the outcome of a depth comparison rather than the depth, and linear filtering can
  // blend the outcomes of neighbouring texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0 + Shader::kBonesUnit);
  for (const GlTexture& bones : boneTextures) {
    glBindTexture(GL_TEXTURE_2D, bones);
    // Floats cannot be filtered, and a texture that asks for it cannot be read.
    SetSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
  }
  glActiveTexture(GL_TEXTURE0 + Shader::kMainTextureUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // `llvmpipe` is Mesa's driver that draws on the processor; `EndFrame` puts off showing its
  // frames.
  drawsOnProcessor = renderer && std::string_view(renderer).starts_with("llvmpipe");
}

Shader& Gpu::Use(const std::string& shader, const std::string& defines) {
  // Built only for a new pair of name and defines; later calls find the same variant.
  Shader& variant = shaders.try_emplace({shader, defines}, shader, defines).first->second;
  variant.Use();
  return variant;
}

void Gpu::SetPassBlock(std::span<const std::byte> block) {
  Send(GL_UNIFORM_BUFFER, passBlock, block, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, passBlock);
}

void Gpu::Fill(Texture& texture) {
  // Taken out before it runs, so it runs once, even if the work leads back here.
  if (const auto work = std::exchange(texture.pendingFill, nullptr)) work(texture);
}

void Gpu::BindMainTexture(Texture& texture) { Upload(texture); }

void Gpu::SendBones(std::span<const Mat4> bones) {
  if (bones.empty()) return;
  // Rounds up: 300 bones take 2 rows, and bone 256 starts the second.
  const size_t rows = (bones.size() + kBonesInRow - 1) / kBonesInRow;
  std::vector<Vec4> texels(rows * kBonesInRow * 3);
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    // The texels hold the rows of the matrix. The fourth row of a matrix without perspective is 0,
    // 0, 0, 1 and is left out, so a bone takes three texels instead of four.
    const Mat4 turned = glm::transpose(bones[bone]);
    std::copy_n(&turned[0], 3, &texels[bone * 3]);
  }
  glActiveTexture(GL_TEXTURE0 + Shader::kBonesUnit);
  // Takes the other texture at each call, so the bones of the call before are not overwritten at
  // once.
  glBindTexture(GL_TEXTURE_2D, boneTextures[boneTurn ^= 1]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesInRow * 3, static_cast<GLsizei>(rows), 0,
               GL_RGBA, GL_FLOAT, texels.data());
  // Without this the next texture upload would bind over the bones.
  glActiveTexture(GL_TEXTURE0 + Shader::kMainTextureUnit);
}

GpuTexture& Gpu::Upload(Texture& texture) {
  const bool isNew = !texture.uploaded || !texture.uploaded->pixels.IsCurrent();
  if (isNew) texture.uploaded = std::make_shared<GpuTexture>();
  glBindTexture(GL_TEXTURE_2D, texture.uploaded->pixels);
  // The changed rows are taken and reset in either case, as a new texture is sent whole. In a
  // texture 64 wide, a change from row 10 on starts at byte 4 * 10 * 64 = 2560.
  const int from = std::exchange(texture.changedFrom, 0);
  const int to = std::exchange(texture.changedTo, 0);
  if (isNew) {
    texture.Allocate();
    SetSampling(texture.filter, texture.wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.bytes.data());
  } else if (to > from) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture.width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.bytes[4 * from * texture.width]);
  }
  if ((isNew || to > from) && texture.filter == Texture::Filter::Mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  return *texture.uploaded;
}

const GpuMesh& Gpu::Upload(const Mesh& mesh) {
  // Nothing here looks for changes, so an edited mesh is sent again only once its `uploaded` is
  // cleared or the context changes.
  if (!mesh.uploaded || !mesh.uploaded->vertices.IsCurrent()) {
    mesh.uploaded = std::make_shared<GpuMesh>();
    Send(GL_ARRAY_BUFFER, mesh.uploaded->vertices, mesh.vertices, GL_STATIC_DRAW);
    Send(GL_ELEMENT_ARRAY_BUFFER, mesh.uploaded->indices, mesh.indices, GL_STATIC_DRAW);
  }
  return *mesh.uploaded;
}

Vec2 Gpu::BindTarget(Texture* target) {
  if (!target && Context::IsWindowed()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Screen::Size();
  }
  if (!target) {
    if (!offScreen || Vec2(offScreen->width, offScreen->height) != Screen::Size()) {
      offScreen.emplace(Screen::Width(), Screen::Height());
    }
    target = &*offScreen;
  }
  if (target->filter == Texture::Filter::Mipmapped) target->filter = Texture::Filter::Smooth;
  GpuTexture& uploaded = Upload(*target);
  // The target must not stay bound for reading while it is drawn into, as OpenGL leaves the result
  // of that undefined.
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!uploaded.framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, uploaded.framebuffer.emplace());
    glBindRenderbuffer(GL_RENDERBUFFER, uploaded.depth.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width, target->height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              *uploaded.depth);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploaded.pixels, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, *uploaded.framebuffer);
  return Vec2(target->width, target->height);
}

void Gpu::BindShadowTarget() { glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget); }

void Gpu::BindInstances(std::span<const MeshInstance> instances) {
  Send(GL_ARRAY_BUFFER, instanceStream, instances, GL_STREAM_DRAW);
  for (GLuint attribute = kFirstOfInstance; attribute < kAttributeCount; ++attribute) {
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset((attribute - kFirstOfInstance) * sizeof(Vec4)));
  }
}

void Gpu::BeginFrame() {
  // Shows the frame that `EndFrame` left waiting. After a change of context `Current` gives
  // another `Gpu`, and the waiting frame goes with the old one.
  if (std::exchange(frameToShow, false)) Context::Present();
}

void Gpu::EndFrame() {
  if (!Context::IsWindowed()) return;
  if (!drawsOnProcessor) return Context::Present();
  HandOver();
  frameToShow = true;
}

void Gpu::Draw(const DrawItem& item) {
  const Mesh& mesh = *item.mesh;
  const std::vector<uint32_t>& indices = item.indices.empty() ? mesh.indices : item.indices;
  // `partStarts` leaves out the first part, which starts at 0. With starts of 300 and 900 and 1200
  // indices, part 1 covers 300 to 899 and part 2 runs to the end.
  const size_t first = item.part > 0 ? mesh.partStarts[item.part - 1] : 0;
  const bool reachesEnd = item.part == DrawItem::kAllParts || item.part + 1 == mesh.PartCount();
  const size_t end = reachesEnd ? indices.size() : mesh.partStarts[item.part];
  if (end <= first) return;

  const GpuMesh& buffers = item.streamed ? stream : Upload(mesh);
  if (item.streamed) Send(GL_ARRAY_BUFFER, stream.vertices, mesh.vertices, GL_STREAM_DRAW);
  // Replaced indices are sent each time but still point into the uploaded vertices.
  if (item.streamed || !item.indices.empty()) {
    Send(GL_ELEMENT_ARRAY_BUFFER, stream.indices, indices, GL_STREAM_DRAW);
  } else {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  }
  PointAtVertices(buffers.vertices);
  // For vertices already in the world's space: one default instance, kept in this scope because
  // the span only points at it.
  const MeshInstance inPlace;
  const auto instances = item.instances.empty() ? std::span(&inPlace, 1) : item.instances;
  BindInstances(instances);

  const auto count = static_cast<GLsizei>(end - first);
  const auto copies = static_cast<GLsizei>(instances.size());
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)),
                          copies);
  ++stats.drawCalls;
  stats.triangles += count / 3 * copies;
}

Texture Gpu::Read(Texture* target) {
  const glm::ivec2 size = BindTarget(target);
  Texture picture(size.x, size.y);
  picture.Allocate();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  if (!target) {
    // Blending can leave the screen's alpha below solid, which would make the picture see-through.
    // A target keeps its own alpha.
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
  }
  return picture;
}

}  // namespace tarvik
