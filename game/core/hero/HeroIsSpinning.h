#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;

// One full turn of the hero about its depth axis, backwards to its facing; switching it off
// and on again starts a fresh spin. Faster with movement-speed gear.
class HeroIsSpinning : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsSpinning)

 public:
  static constexpr float kSpinSeconds = 0.3f;

  engine::Ref<Hero> hero;
  SmoothStepHelper ssh;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
