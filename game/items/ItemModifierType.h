/*
 * Numbers the modifier kinds from 1 to 16 without gaps, so a draw between the first and the last
 * lands on a named one.
 */
#pragma once

#include <cstdint>

namespace game {

// The modifiers of the old item design.
enum class ItemModifierType : int32_t {
  MinimumDamage = 1,
  MaximumDamage = 2,
  IgnoreTargetDefence = 3,
  AttackerTakesDamage = 4,
  Knockback = 5,
  PreventMonsterHealing = 6,
  Life = 7,
  LifeRegen = 8,
  LifePointsStolenPerHit = 9,
  LifePercentageStolenPerHit = 10,
  DamageReduction = 11,
  MoveSpeed = 12,
  Indestructable = 13,
  MagicFind = 14,
  GoldFind = 15,
  // CreateRandomModifier takes this as the last value; one added after it needs that bound moved.
  ExtraDurability = 16,
};

}  // namespace game
