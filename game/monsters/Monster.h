#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Creature.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/EntityType.h"
#include "game/monsters/MonsterStats.h"
#include "game/monsters/MonsterType.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CreatureHealthBar;
class Hero;
class LevelCreator;
class MonsterIsStunned;
class TreasureChest;

// The common part of every normal monster. The kind's own component, a MonsterKind, sits
// beside it on the same object; wherever the shared code must treat a kind differently it
// calls that component's hooks. Every hit goes through DealDamage and every death through Slay.
class Monster : public Creature {
  ENGINE_COMPONENT(Monster)

 public:
  // An elite has this many times the health and this many times the damage of its kind.
  static constexpr int kEliteHealthFactor = 9;
  static constexpr int kEliteDamageFactor = 2;
  static constexpr float kEliteChance = 0.1f;
  // Rooms created this run plus rooms cleared before a restore must exceed this.
  static constexpr int kRoomsBeforeElites = 2;
  static constexpr float kEliteNeckScale = 1.5f;
  static constexpr float kEliteMarkerRaise = 0.43f;
  static constexpr int kTankyHealthFactor = 9;

  engine::Ref<engine::GameObject> bloodSplashPrefab;
  engine::Ref<engine::GameObject> bloodExplosionPrefab;
  std::shared_ptr<const engine::AudioClip> deathSound;
  engine::Ref<engine::GameObject> heartPrefab;
  MonsterType monsterType = MonsterType::Archer;
  int level = 0;
  // Template of the dead body's parts; its root is inactive.
  engine::Ref<engine::GameObject> gibs;
  // The hidden copy of gibs, a child of the monster until it dies.
  engine::Ref<engine::GameObject> spawnedGibContainer;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Body looks for full health, >= 0.666, >= 0.333 and below 0.333 of the maximum.
  std::optional<engine::Sprite> sprite_blood0;
  std::optional<engine::Sprite> sprite_blood1;
  std::optional<engine::Sprite> sprite_blood2;
  std::optional<engine::Sprite> sprite_blood3;
  engine::Ref<engine::SpriteRenderer> headRenderer;
  std::optional<engine::Sprite> headSprite;
  std::optional<engine::Sprite> headBloodSprite;
  engine::Ref<engine::GameObject> lastDamageDealer;
  engine::Ref<engine::AudioSource> hitAudioSource;
  engine::Ref<engine::GameObject> monsterBodyCheck;
  engine::Ref<engine::GameObject> futureFloorCheck;
  // World units per second.
  float baseMoveSpeed = 0.0f;
  // Loot hidden inside the monster, released when it dies.
  std::vector<engine::Ref<engine::GameObject>> loots;
  engine::Ref<engine::AudioSource> exclamationSound;
  float timeLastExclaimed = 0.0f;
  engine::Ref<engine::GameObject> redArrowPosition;
  bool isElite = false;
  engine::Ref<engine::SpriteRenderer> eliteGlow;
  engine::Ref<engine::GameObject> neck;
  engine::Ref<CreatureHealthBar> eliteHealthBar;
  // Set by the room builder for an elite; opened when the elite dies.
  engine::Ref<TreasureChest> eliteChest;
  // Set by the finale wave before set-up; forces the elite roll.
  bool isForFinale = false;
  engine::Ref<MonsterIsStunned> monsterIsStunned;

  // The one set-up of a freshly instantiated monster: the kind's Init, the room, the elite
  // roll and Init.
  static void InitMonster(Monster* monster, Hero* hero, bool canBeElite);
  void Init(Hero* newHero);
  // The part of every kind's Init that is the same for all: the localised name, the kind's
  // stats from the run's records (health times the number of heroes) and full health.
  void SetUpForKind(const char* nameStringID, Hero* newHero, MonsterStats LevelCreator::*stats);
  // 0.5 under the punishment that makes enemies attack twice as fast, else 1.
  static float AttackSpeedFor(const Hero* hero);

  // The one way anything hurts a normal monster. Callers show the number and write the log.
  void DealDamage(int amount, DamageImpactType impactType, engine::GameObject* damageDealer,
                  bool isCrit, Hero* dealtByHero);
  // The one death of a normal monster; a monster that is already slain ignores it.
  void Slay(DamageImpactType impactType);
  // The death clip through the one-shot player at the effects level.
  void PlayDeathSound();
  bool isSlain() const { return isSlain_; }

  void ApplyFireDot(int dotDamage, Hero* h);
  void UpdateSpriteForBlood();
  void Exclaim();
  // Hides loot (a room's key) inside the monster until it dies.
  void AddLoot(engine::GameObject* loot);
  EntityType GetEntityType() const;

  // Flings a loose reward or body part that has a rigid body; producer may be null.
  static void MakeLootFly(engine::GameObject* lootObject, engine::GameObject* explosionProducer);

  // Co-op: the nearest living hero (2D distance; in view from the monster, when asked) becomes
  // the monster's hero, ties keeping the earlier one. One hero: nothing changes. Answers the
  // monster's hero.
  Hero* RetargetNearestHero(bool requireView);
  // Whether the body sprite is on screen.
  bool BodyIsVisible() const;

  void Start() override;
  // Tells the shared states and the kind when the body comes on screen or leaves it.
  void LateUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // The gibs, or the marker and smoke while blood is off.
  void ReleaseBody(DamageImpactType impactType);

  void OnBodyCameIntoView();
  void OnBodyLeftView();

  bool isSlain_ = false;
  bool bodyWasVisible_ = false;
};

}  // namespace game
