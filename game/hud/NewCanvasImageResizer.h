#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

// Keeps a canvas box as wide as the graphics inside it, plus padding on both sides.
class NewCanvasImageResizer : public engine::Behaviour {
  ENGINE_COMPONENT(NewCanvasImageResizer)

 public:
  engine::Ref<engine::RectTransform> rectTransform;
  std::vector<engine::Ref<engine::Graphic>> innerGraphics;
  engine::Vector2 padding;

  void Update() override;
};

}  // namespace game
