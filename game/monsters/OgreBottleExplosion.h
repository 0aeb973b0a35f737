#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The purple burst a bottle leaves: a glow that shrinks away, gone after 2 s.
class OgreBottleExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(OgreBottleExplosion)

 public:
  static constexpr float kShrinkSeconds = 1.5f;
  static constexpr float kLifeSeconds = 2.0f;

  engine::Ref<engine::SpriteRenderer> gradient;
  SmoothStepHelper ssh;
  SmoothStepHelper sshFinal;

  void Init(Hero* newHero);
  // Called by name.
  void DestroyThis();

  void Update() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
