#pragma once

#include <cstdint>

namespace game {

// The passives that level-up statues and mystery vials may raise. PoisonResistance has no
// value of its own and raises nothing.
enum class PassiveType : int32_t {
  CritChance = 1,
  ExtraCoins = 2,
  ExtraHealthDropChance = 3,
  ExtraSouls = 4,
  ReducedStunDuration = 5,
  FireResistance = 6,
  LightningResistance = 7,
  PhysicalResistance = 8,
  PoisonResistance = 9,
  HealthOnHit = 10,
  HealthRegen = 11,
  ResistAll = 12,
  AcidResistance = 13,
  HealthOnKill = 14,
};

}  // namespace game
