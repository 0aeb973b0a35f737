#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/text/Gender.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CreatureHealthBar;
class CreatureOnFire;
class Hero;
class LevelUpVial;

// Everything that has health and can be hit: heroes, monsters and bosses. Each subclass has
// its own damage and death paths; this holds the shared numbers and cooldown stamps.
class Creature : public engine::Behaviour {
  ENGINE_COMPONENT(Creature)

 public:
  // Fire ticks on one creature are at least this far apart (game seconds).
  static constexpr float kFireDamageInterval = 0.6f;
  // Shards per icicle when a chilled creature dies.
  static constexpr int kIcicleShatterParticles = 5;

  Creature() = default;

  std::string russianAccusativeStringID;
  Gender gender = Gender::Null;
  // The hero this creature belongs to or targets; found lazily where needed.
  engine::Ref<Hero> hero;
  bool isAlive = false;
  engine::Ref<engine::GameObject> floatingTextSpawnPoint;
  // Kept in 0..maxHealth by the owners.
  int health = 0;
  int maxHealth = 0;
  int baseDamage = 0;
  float timeLastHitBySpikes = 0.0f;
  float timeLastHitByFire = 0.0f;
  // 0 means never.
  float timeLastHitByPinwheel = 0.0f;
  float timeLastHitByHydraWater = 0.0f;
  engine::Ref<CreatureOnFire> onFire;
  bool isFlinching = false;
  engine::Ref<LevelUpVial> drinkingVial;
  engine::Ref<CreatureHealthBar> healthBar;
  std::vector<engine::Ref<engine::SpriteRenderer>> icicles;
  bool iciclesAreActive = false;

  // The name weapons, traps and explosions put into their combat-log lines.
  std::string LocalisedNameForCombatLog() const;
  bool HasRussianAccuastiveStringID() const { return !russianAccusativeStringID.empty(); }
  bool CanTakeFireDamage() const;
  // Health as a fraction of the maximum; 0 while the maximum is 0 or below.
  float HealthFraction() const;
  void ActivateIcicles();
  void ShatterIcicles();
};

}  // namespace game
