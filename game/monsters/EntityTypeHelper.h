#pragma once

#include "game/items/WeaponType.h"
#include "game/monsters/EntityType.h"
#include "game/monsters/MonsterType.h"

namespace engine {
class GameObject;
}

namespace game {

// Maps monster kinds, weapon types and item tags onto the kinds the combat log knows.
class EntityTypeHelper {
 public:
  EntityTypeHelper() = default;

  // Null for the prototypes, the shade and anything out of range.
  static EntityType GetEntityTypeFromMonsterType(MonsterType monsterType);
  // Null for the flag banner, the bow and anything out of range.
  static EntityType GetEntityTypeFromWeaponType(WeaponType weaponType);
  static EntityType GetEntityTypeFromObjectTag(const engine::GameObject& go);
};

}  // namespace game
