/*
 * Builds a GL program from one shader file and caches where its uniforms are. Both stages are
 * compiled from the same text, linked, and given fixed texture units. `Set` writes to whichever
 * program is in use, so `Use` must come before it.
 */
#include "platform/render/detail/shader.h"

#include <array>

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/storage/assets.h"

namespace tarvik {
namespace {

/// Throws unless the shader or program `object` reports `status`.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query,
           decltype(glGetShaderInfoLog) readLog, const std::string& file) {
  // Starting from false makes a failed query count as a failure.
  GLint succeeded = GL_FALSE;
  query(object, status, &succeeded);
  if (succeeded) return;
  std::array<char, 1024> log{};
  readLog(object, log.size(), nullptr, log.data());
  throw FatalError(Format("{0} does not compile: {1}", file, log.data()));
}

}  // namespace

Shader::Shader(const std::string& name, const std::string& defines) {
  const std::string file = "shaders/" + name + ".glsl";
  const std::string body =
      defines + Assets::ReadText("shaders/common.glsl") + "#line 1\n" + Assets::ReadText(file);
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    // GLSL wants the version ahead of everything else, so the defines can only follow it.
    const char* pieces[] = {"#version 300 es\n",
                            stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                            body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
  }
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, file);

  // Sampler units belong to the program and last, so setting them once here is enough.
  Use();
  glUniform1i(glGetUniformLocation(program, "uMainTexture"), kMainTextureUnit);
  glUniform1i(glGetUniformLocation(program, "uShadowMap"), kShadowUnit);
  glUniform1i(glGetUniformLocation(program, "uBones"), kBonesUnit);
}

void Shader::Set(const char* uniform, std::span<const Vec4> values) {
  // The map keeps a view of the name, not a copy, so its characters must outlive the shader. A
  // location of -1 is cached too, and GL ignores writes to it.
  auto [entry, isNew] = locations.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(program, uniform);
  glUniform4fv(entry->second, static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace tarvik
