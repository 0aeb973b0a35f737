#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class Hero;
class InteractionText;

// One co-op player's HUD panel.
class PlayerHud : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerHud)

 public:
  engine::Ref<Hero> hero;
  // The prompt box above the panel.
  engine::Ref<InteractionText> interactionText;
  // The panel; tinted with the player colour.
  engine::Ref<engine::ScreenTexture> background;

  void Init(Hero* newHero);
};

}  // namespace game
