#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The burst a zaerie leaves when it dies.
class ZaerieExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(ZaerieExplosion)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
