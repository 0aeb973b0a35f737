#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/progression/ShrineStoneType.h"

namespace game {

class Hero;
class ShrineEffect;

// The timed shrine boons of the whole game, one flag per stone kind, each true exactly while
// its boon runs. Monsters, weapons and the inventory read the flags through Global.
class ShrineEffectsManager : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineEffectsManager)

 public:
  static engine::Ref<ShrineEffectsManager> Global;

  // Any hero of the game: the way to the game's hero list.
  engine::Ref<Hero> hero;
  // The running boons, at most one per kind.
  std::vector<engine::Ref<ShrineEffect>> effects;

  bool healthRegenEffectIsActive = false;
  bool doubleDamageEffectIsActive = false;
  bool hasteEffectIsActive = false;
  bool wealthEffectIsActive = false;
  bool coldEffectIsActive = false;
  bool fireEffectIsActive = false;

  // Starts the kind's boon for every hero, or gives a running one sixty more seconds.
  void CreateEffectWithStoneType(ShrineStoneType newStoneType);
  // The running boon of the kind, if any.
  ShrineEffect* EffectOfType(ShrineStoneType type) const;
  // The kind's flag; none for a kind without one.
  bool* FlagOf(ShrineStoneType type);

  void Awake() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
