#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Layers.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class PoisonTrapEye;

// An acid skull on a wall face. While on screen it watches the line in front of its mouth, and
// when a hero is the first thing on that line it breathes an acid cloud down the line, then
// rests.
class PoisonTrap : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonTrap)

 public:
  // Seconds of rest after a breath, times attackSpeed.
  static constexpr float kRestSeconds = 4.75f;
  // Walls, monsters, heroes and shields: the first of them on the line must be a hero.
  static constexpr int kWatchedLayers =
      layers::Mask({layers::kDefault, layers::kMonsters, layers::kHeroes, layers::kShields});
  static constexpr const char* fontColor = "#9fcc00";

  // The far end of the watched line; the cloud drifts there.
  engine::Ref<engine::GameObject> endLine;
  engine::Ref<engine::GameObject> poisonCloudPrefab;
  // The start of the line, where the cloud is made.
  engine::Ref<engine::GameObject> mouth;
  engine::Ref<PoisonTrapEye> leftEye;
  engine::Ref<PoisonTrapEye> rightEye;
  engine::Ref<engine::AudioSource> triggerSound;
  // The skull: the trap watches only while it is on screen.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int damage = 0;
  float timeLastTriggered = -5.0f;
  // Whose combat log reports the trap.
  engine::Ref<Hero> hero;
  float attackSpeed = 1.0f;

  void Init(Hero* newHero);
  void LateUpdate() override;
  void OnBecameVisible() override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  void TriggerTrap();
  // Called by name when the rest is over.
  void EnableTrap();

 private:
  // The hero first on the line who may set the trap off, or none.
  Hero* HeroOnTheLine() const;
};

}  // namespace game
