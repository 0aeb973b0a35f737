#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

// The game's 32 physics layers, each named once here; every layer number and layer mask in the
// game is spelled with these names. What collides with what is the table in
// game/content/LayerCollisions.cpp.
namespace game::layers {

// Walls and floors (colliders tagged "Block"), traps and other solid level pieces; bombs bounce
// off it, and lines of sight are cast against it.
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
// Room pieces that queries leave alone: spike and poison traps, the coin wall, the merchant.
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
inline constexpr int kMonsters = 8;
// Loose loot: coins, hearts, souls, keys, and their pick-up triggers.
inline constexpr int kLoot = 9;
// The heroes' thrown grenades and fired rockets.
inline constexpr int kHeroMissiles = 10;
// A room's allowed ground: a hero that leaves it is put back.
inline constexpr int kAllowedGround = 11;
// A flag lying free, where a hero can pick it up.
inline constexpr int kDroppedFlag = 12;
inline constexpr int kHeroes = 13;
inline constexpr int kBombs = 17;
inline constexpr int kCarriedFlag = 19;
// Shields, and whatever else shakes the screen when an explosion reaches it.
inline constexpr int kShields = 20;
// Loose debris: the bodies and parts of the slain. Heroes also wait out a room change here,
// since it touches nothing of the rooms.
inline constexpr int kDebris = 22;
// Interactive triggers: chests, statues, vials, shrines, teleport pads, talking characters,
// locked blocks. A hero standing in one is shown a prompt.
inline constexpr int kInteractive = 23;
// A boss's missiles (the hydras' acid globs): they burst on walls, heroes, monsters and shields
// and pass through the bosses that throw them.
inline constexpr int kBossMissiles = 24;
inline constexpr int kBossBodies = 30;

inline constexpr int kCount = 32;

// The mask of one layer, or of several.
constexpr int Mask(int layer) {
  return 1 << layer;
}
constexpr int Mask(std::initializer_list<int> layers) {
  int mask = 0;
  for (int layer : layers) mask |= Mask(layer);
  return mask;
}

// The names queries and dumps see; a layer the game leaves empty has none.
// clang-format off
inline constexpr std::array<std::string_view, kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "",
    "Water", "UI", "", "",
    "Monsters", "Loot", "HeroMissiles", "AllowedGround",
    "DroppedFlag", "Heroes", "", "",
    "", "Bombs", "", "CarriedFlag",
    "Shields", "", "Debris", "Interactive",
    "BossMissiles", "", "", "",
    "", "", "BossBodies", "",
};
// clang-format on

}  // namespace game::layers
