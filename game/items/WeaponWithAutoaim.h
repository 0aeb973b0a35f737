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

  // The shared pieces of the aiming weapons.
  // Takes the hero's player's red arrow from the UI.
  void TakeRedArrow();
  // Puts the red arrow just above `at` and shows it; answers whether it was hidden before.
  bool ShowRedArrowAt(engine::Vector3 at);
  // Answers whether it was shown before.
  bool HideRedArrow();
  bool RedArrowIsShown() const;
  // Where the red arrow points at a monster (its marker, else its position) and at a boss
  // body (its boss's health bar, else the body).
  static engine::Vector3 RedArrowSpot(const Monster& monster);
  static engine::Vector3 RedArrowSpot(const BossBody& body);
  // Turns an arm around the view axis so that it points at the target: 90 degrees is level
  // ahead, more is above, whichever way the hero faces.
  static void AimArmAt(engine::GameObject* arm, engine::Vector3 target);
  // Whether a shrine effect object of the weapon (or of a projectile) is switched on.
  static bool Shown(const engine::Ref<engine::GameObject>& effect);
};

}  // namespace game
