#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The timed shrine boons of the whole game, one flag per stone kind, each true exactly while
// its boon runs. Monsters, weapons and the inventory read the flags through Global.
class ShrineEffectsManager : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineEffectsManager)

 public:
  static engine::Ref<ShrineEffectsManager> Global;

  bool healthRegenEffectIsActive = false;
  bool doubleDamageEffectIsActive = false;
  bool hasteEffectIsActive = false;
  bool wealthEffectIsActive = false;
  bool coldEffectIsActive = false;
  bool fireEffectIsActive = false;

  void Awake() override;
};

}  // namespace game
