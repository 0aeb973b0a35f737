#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class RevivingAHero;

// The progress bar over a fallen hero while someone revives it; drawn in screen space.
class ReviveBar : public engine::Behaviour {
  ENGINE_COMPONENT(ReviveBar)

 public:
  static constexpr float kFullWidth = 82.0f;
  static constexpr float kBelowAnchor = 30.0f;

  engine::Ref<RevivingAHero> revivingAHero;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> gradient;

  void LateUpdate() override;
};

}  // namespace game
