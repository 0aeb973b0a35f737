#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A popped vial cork: it clicks on everything it bounces off.
class LevelUpVialCork : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpVialCork)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
