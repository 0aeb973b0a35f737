#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraView;
struct DrawList;

// A point of a wide line in world space.
struct StripPoint {
  Vector3 position;
  float width = 0.1f;
  Color color;
};

// Turns a polyline with a width and colour at each point into screen triangles.
class StripBuilder {
 public:
  static void Append(const CameraView& view, const std::vector<StripPoint>& points, bool loop,
                     DrawList& out);
};

}  // namespace engine
