#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture a screen text draws in place of each <quad .../> of its markup (a pad button's
// glyph inline in a prompt): a procedural look, stretched so that its size box fills the
// quad's box (its outline width and corner radius scale with it), with a short label centred
// on it. A text without a material draws its quads as plain tiles in the text's colour.
struct Material {
  std::string name;
  Sprite look;
  std::string label;
  Color labelColor = Color::white();
};

}  // namespace engine
