#pragma once

#include <cstdint>

namespace game {

// The kinds of attribute an item may carry; the hundreds digit groups them. The two
// INTERNAL_ kinds are never carried: they are choices of the item comparison.
enum class EquipmentAttributeType : int32_t {
  BaseDamage = 101,
  CritChance = 102,
  MaxHealth = 103,
  MovementSpeed = 104,
  AllResistances = 201,
  AcidResistance = 202,
  FireResistance = 203,
  LightningResistance = 204,
  PhysicalResistance = 205,
  ExplosionDamage = 301,
  HealthRegen = 302,
  ExtraCoins = 303,
  ExtraHealthDropChance = 304,
  ExtraSouls = 305,
  ReducedStunDuration = 306,
  HealthOnHit = 307,
  MeleeDamage = 308,
  HealthOnKill = 309,
  AxeDamage = 401,
  EmeraldDaggerDamage = 402,
  FlamethrowerDamage = 403,
  GrenadeDamage = 404,
  IceWandDamage = 405,
  KatanaDamage = 406,
  RocketLauncherDamage = 407,
  SpikedClubDamage = 408,
  BowDamage = 409,
  INTERNAL_ItemRarity = 501,
  INTERNAL_TotalAttributePoints = 502,
};

}  // namespace game
