#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A health globe pickup; destroyed when picked up.
class HealthGlobe : public engine::Behaviour {
  ENGINE_COMPONENT(HealthGlobe)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
