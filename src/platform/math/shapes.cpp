/*
 * Refits a box after a matrix by moving its centre and adding up how far each transformed half
 * axis reaches.
 */
#include "platform/math/shapes.h"

namespace tarvik {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The infinities of an empty box would turn into NaN.
  if (IsEmpty()) return {};
  const Vec3 center = MultiplyPoint(matrix, Center());
  const Vec3 half = Size() * 0.5f;
  Vec3 reach = kZero;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace tarvik
