#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/items/EquipmentAttributeType.h"
#include "game/items/PassiveType.h"

namespace game {

class Hero;

// A hero's passive bonuses: the permanent values that grow during a run, and the totals of
// the worn gear (the gear_ fields). Every consumer adds the two layers.
class Passives {
 public:
  // The highest crit chance, health drop chance and stun reduction an upgrade leaves.
  static constexpr int kUpgradeCap = 100;

  Passives() = default;

  engine::Ref<Hero> hero;
  // The "+1" steps of the last upgrade that changed a value: the statue's purple souls.
  int purpleSoulsToSpawn = 0;
  // What upgrades may raise, drawn by position: a type listed twice is twice as likely.
  std::vector<PassiveType> passiveTypes;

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

  // Re-sums the gear totals from the hero's shield, item in hand, outfit and hat, and moves
  // the hero's maxHealth by the change of gear_maxHealth.
  void UpdateGearAmounts();
  // Raises one random passive. Answers a short gain text, a sentence, the text of a single
  // step, and an empty fourth; four empty texts when nothing was raised.
  std::array<std::string, 4> UpgradeRandomPassive();
  // Called for every damaging hit of the hero's attacks.
  void GiveHealthOnHit();
  // Never below 0, however much gear reduces stuns.
  float GetReducedStunDuration(float duration) const;
  // A fraction, not per cent.
  float GetExtraHealthDropChance() const;
  // 1 to 7.
  int GetRandomRarityNumber() const;

  // Every passive that has a value to raise, once each: the usual list of a hero template.
  static std::vector<PassiveType> DefaultPassiveTypes();
  // The gear total that an attribute of this type adds to; none for types summed nowhere.
  int* GearTotalFor(EquipmentAttributeType type);
};

}  // namespace game
