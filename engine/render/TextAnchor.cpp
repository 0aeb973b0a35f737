/*
 * Reads an anchor as a cell of a three-by-three grid, numbered row by row from the top left.
 */
#include "engine/render/TextAnchor.h"

namespace engine {

Vector2 AnchorFraction(TextAnchor anchor) {
  int index = static_cast<int>(anchor);
  float x = static_cast<float>(index % 3) * 0.5f;
  float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {x, y};
}

TextAlignment AlignmentOf(TextAnchor anchor) {
  return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

}  // namespace engine
