#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The single-player health and attack box.
class HeroHealthText : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthText)

 public:
  engine::Ref<Hero> hero;
};

}  // namespace game
