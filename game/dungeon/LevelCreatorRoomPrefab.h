#pragma once

namespace game {

// The kind of a room; the builder, the exits and the story branch on it.
enum class LevelCreatorRoomPrefab {
  Encampment = 1,
  Forest = 2,
  HydraLair = 3,
  CTF = 4,
  DidorLair = 5,
  KidnappingRoom = 6,
  KidnappingBoss = 7,
  ScreenShotSaturday = 8,
  AttackOfTheZaeries = 9,
  TimeFlux = 10,
  Vials = 11,
  TreasureShop = 12,
  Finale = 13,
};

}  // namespace game
