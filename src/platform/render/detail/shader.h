#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/detail/gl_object.h"

namespace tarvik {

/// One variant of a shader file in assets/shaders. A file holds both stages, told apart by `VERTEX`
/// and `FRAGMENT`, and is preceded by common.glsl.
class Shader {
 public:
  static constexpr int kMainTextureUnit = 0;
  static constexpr int kShadowUnit = 1;
  static constexpr int kBonesUnit = 2;

  /// `defines` are lines of the form `#define NAME`. Throws a `FatalError` that names the file.
  Shader(const std::string& name, const std::string& defines);

  void Use() const { glUseProgram(program); }
  /// `uniform` is a literal. One that this variant does not use is ignored.
  void Set(const char* uniform, Vec4 value) { Set(uniform, {&value, 1}); }
  void Set(const char* uniform, std::span<const Vec4> values);

 private:
  GlProgram program;
  std::map<std::string_view, GLint> locations;
};

}  // namespace tarvik
