#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Which point of a text box (or of a rect) is pinned to its anchor position.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How lines of different widths line up inside their text box.
enum class TextAlignment { Left, Center, Right };

// The anchor as fractions of the box: x from the left, y from the bottom.
Vector2 AnchorFraction(TextAnchor anchor);
// Left, centre or right, from the anchor's column.
TextAlignment AlignmentOf(TextAnchor anchor);

}  // namespace engine
