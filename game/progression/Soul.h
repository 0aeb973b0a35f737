#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A soul; it flies to the hero it belongs to.
class Soul : public engine::Behaviour {
  ENGINE_COMPONENT(Soul)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
