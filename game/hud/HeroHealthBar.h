#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenTexture;
}

namespace game {

// An old health bar along the top-left edge: a quarter of the screen wide, set once.
class HeroHealthBar : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthBar)

 public:
  float maxPixelWidth = 0.0f;
  engine::Color green;
  engine::Color red;
  engine::Ref<engine::ScreenTexture> background;

  void Start() override;
};

}  // namespace game
