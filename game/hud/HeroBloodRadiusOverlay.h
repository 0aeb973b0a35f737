#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The red vignette that darkens around a hero whose health is low.
class HeroBloodRadiusOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(HeroBloodRadiusOverlay)

 public:
  engine::Ref<Hero> hero;
};

}  // namespace game
