#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Archer;

// While on: the bow arm follows the target hero.
class ArcherIsAimingAtHero : public engine::Behaviour {
  ENGINE_COMPONENT(ArcherIsAimingAtHero)

 public:
  engine::Ref<Archer> archer;

  void Update() override;
};

}  // namespace game
