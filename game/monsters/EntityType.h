#pragma once

#include <cstdint>

namespace game {

// The kind of thing a combat-log line is about; picks the line's colour and icon.
enum class EntityType : int32_t {
  Null = 0,
  Hydra = 1,
  MrBigguns = 2,
  Archer = 3,
  Bloat = 4,
  Conductor = 5,
  Feeler = 6,
  FlailKnight = 7,
  FireMage = 8,
  Leaper = 9,
  Ogre = 10,
  Zaerie = 11,
  HealthGlobe = 12,
  HealthPotion = 13,
  AntiStunPotion = 14,
  Axe = 15,
  EmeraldDagger = 16,
  Flamethrower = 17,
  Grenades = 18,
  IceWand = 19,
  Katana = 20,
  RocketLauncher = 21,
  SpikedClub = 22,
  LadyAshcrondel = 23,
  Vuvozized = 24,
  SpikeTrap = 25,
};

}  // namespace game
