#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A hero's stealth; Unstealth is the one way it ends.
class HeroIsStealthed : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsStealthed)

 public:
  engine::Ref<Hero> hero;

  void Unstealth();
};

}  // namespace game
