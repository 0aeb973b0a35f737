#pragma once

#include "engine/core/Ref.h"

namespace game {

class Hero;

// A hero's passive bonuses: the permanent values that grow during a run, and the totals of
// the worn gear (the gear_ fields). Every consumer adds the two layers.
class Passives {
 public:
  engine::Ref<Hero> hero;
  int purpleSoulsToSpawn = 0;

  // Per cent.
  int critChance = 0;
  int extraCoins = 0;
  int extraHealthDropChance = 0;
  int extraSouls = 0;
  int reducedStunDuration = 0;
  int acidResistance = 0;
  int fireResistance = 0;
  int lightningResistance = 0;
  int physicalResistance = 0;
  int resistAll = 0;
  int healthOnHit = 0;
  int healthRegen = 0;
  int healthOnKill = 0;
  // The chance of each step of the rarity roll.
  float rarityChance = 0.0f;

  int gear_baseDamage = 0;
  int gear_maxHealth = 0;
  int gear_movementSpeed = 0;
  int gear_explosionDamage = 0;
  int gear_meleeDamage = 0;
  int gear_axeDamage = 0;
  int gear_emeraldDaggerDamage = 0;
  int gear_flamethrowerDamage = 0;
  int gear_grenadeDamage = 0;
  int gear_iceWandDamage = 0;
  int gear_katanaDamage = 0;
  int gear_rocketLauncherDamage = 0;
  int gear_spikedClubDamage = 0;
  int gear_bowDamage = 0;
  int gear_critChance = 0;
  int gear_extraCoins = 0;
  int gear_extraHealthDropChance = 0;
  int gear_extraSouls = 0;
  int gear_reducedStunDuration = 0;
  int gear_acidResistance = 0;
  int gear_fireResistance = 0;
  int gear_lightningResistance = 0;
  int gear_physicalResistance = 0;
  int gear_resistAll = 0;
  int gear_healthOnHit = 0;
  int gear_healthRegen = 0;
  int gear_healthOnKill = 0;
};

}  // namespace game
