#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/hud/PlayerColor.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The glow under a co-op hero in its player's colour; it stays upright while the hero spins.
class HeroMultiplayerGlow : public engine::Behaviour {
  ENGINE_COMPONENT(HeroMultiplayerGlow)

 public:
  engine::Ref<engine::SpriteRenderer> sr;
  // The player colours (chosen).
  engine::Color green{0.3f, 0.9f, 0.35f, 0.6f};
  engine::Color red{0.95f, 0.25f, 0.25f, 0.6f};
  engine::Color blue{0.3f, 0.5f, 1.0f, 0.6f};
  engine::Color turquoise{0.25f, 0.9f, 0.85f, 0.6f};
  engine::Color pink{1.0f, 0.5f, 0.8f, 0.6f};
  engine::Color purple{0.65f, 0.35f, 0.95f, 0.6f};
  engine::Color orange{1.0f, 0.6f, 0.15f, 0.6f};
  engine::Color yellow{1.0f, 0.95f, 0.3f, 0.6f};

  void LateUpdate() override;

  void SetColor(PlayerColor color);
};

}  // namespace game
