#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/items/Weapon2.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossBody;
class Hero;
class Monster;

// Base of the weapons that aim for the hero: the target is the monster or boss body in view,
// in front of the hero, nearest to the hero's height.
class WeaponWithAutoaim : public Weapon2 {
  ENGINE_COMPONENT(WeaponWithAutoaim)

 public:
  // Colliders past this many in view are not considered.
  static constexpr int kColliderSlots = 40;

  WeaponWithAutoaim();

  engine::Ref<Hero> hero;
  engine::Ref<Monster> lastClosestMonster;
  engine::Ref<engine::SpriteRenderer> redArrow;
  // Query buffers, read within one call.
  std::vector<engine::Collider2D*> bossBodyColliders;
  std::vector<engine::Collider2D*> monsterColliders;

  // None in a cutscene or when nothing in view qualifies. Without a required line of sight a
  // monster in the clear wins over a nearer one behind a wall.
  Monster* GetClosestMonster(engine::Vector3 projectileSpawnPoint, bool requireLineOfSight);
  BossBody* GetClosestBossBody(engine::Vector3 projectileSpawnPoint, bool requireLineOfSight);
};

}  // namespace game
