/*
 * Ties OpenGL names to C++ lifetimes and to the context generation they were made in, so that a
 * holder can ask `IsCurrent` and make its objects anew.
 */
#pragma once

#include <GLES3/gl3.h>

#include "platform/render/detail/context.h"

namespace tarvik {

/// Owns one OpenGL object. It may outlive its context, which then has taken the object with it.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() {
    // After a change of context the same number may name another object, which must not be
    // deleted.
    if (IsCurrent()) Delete(1, &name);
  }

  bool IsCurrent() const { return generation == Context::Generation(); }
  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
  int generation = Context::Generation();
};

// OpenGL makes programs one at a time and returns the name, so these two take on the shape of the
// `glGen` and `glDelete` functions.
inline void GeneratePrograms(GLsizei, GLuint* name) { *name = glCreateProgram(); }
inline void DeletePrograms(GLsizei, const GLuint* name) { glDeleteProgram(*name); }

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlProgram = GlObject<GeneratePrograms, DeletePrograms>;

}  // namespace tarvik
