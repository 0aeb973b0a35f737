#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace posetest {

// A world point taken into t's space by the formula alone, step by step down from the root,
// with nothing kept or left out: what a shortened walk must equal to the last bit.
inline engine::Vector3 FormulaInversePoint(const engine::Transform& t, engine::Vector3 world) {
  const engine::Vector3 p = t.parent() ? FormulaInversePoint(*t.parent(), world) : world;
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  const engine::Vector3 q =
      engine::Quaternion::Inverse(t.localRotation()) * (p - t.localPosition());
  const engine::Vector3 s = t.localScale();
  return {div(q.x, s.x), div(q.y, s.y), div(q.z, s.z)};
}

inline std::array<uint32_t, 3> Bits(engine::Vector3 v) {
  return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
}
inline std::array<uint32_t, 4> Bits(engine::Quaternion q) {
  return {std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
          std::bit_cast<uint32_t>(q.w)};
}

}  // namespace posetest
