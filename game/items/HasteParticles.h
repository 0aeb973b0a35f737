#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The haste boon's trail: it streams behind the hero whichever way the hero faces.
class HasteParticles : public engine::Behaviour {
  ENGINE_COMPONENT(HasteParticles)

 public:
  engine::Ref<Hero> hero;

  void FixedUpdate() override;
};

}  // namespace game
