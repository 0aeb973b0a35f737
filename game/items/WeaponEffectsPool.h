#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponEffect;

// The scene's store of weapon shrine visuals.
class WeaponEffectsPool : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponEffectsPool)

 public:
  static engine::Ref<WeaponEffectsPool> Global;

  std::vector<engine::Ref<WeaponEffect>> axeDoubleDamageEffects;

  void Awake() override;
};

}  // namespace game
