#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class MyUI;

// A spinning blade that glides back and forth along a free floor line of the room. It hurts
// heroes (half behind a shield raised toward it) and monsters (double), and bounces grenades
// away. Off screen it hurts nobody.
class Pinwheel : public engine::Behaviour {
  ENGINE_COMPONENT(Pinwheel)

 public:
  static constexpr const char* fontColor = "#bd9574";

  // Degrees per second.
  float rotationSpeed = 0.0f;
  // The two ends of its line, in world units.
  engine::Vector3 positionA;
  engine::Vector3 positionB;
  bool movingToA = false;
  SmoothStepHelper sshPosition;
  float timeBetweenPositions = 3.0f;
  engine::Ref<engine::AudioSource> hitSound;
  engine::Ref<MyUI> ui;
  int damage = 0;
  engine::Ref<engine::SpriteRenderer> mainSprite;
  engine::Ref<engine::AudioSource> aboutFaceSound;
  // The hero it reports to: the last hero that touched it, the first hero before that.
  engine::Ref<Hero> hero;
  // Also the seconds between two hits on one creature.
  float attackSpeed = 1.0f;

  void Init(Hero* newHero);
  void OnEnable() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  void ProcessTriggerCollision(engine::Collider2D& other);
  void PlayHitSound();
  void EmitSparks(engine::Vector3 position);
  void KnockbackObject(engine::GameObject* object);
  // Called by name: the blade's collider is on only while the blade is on screen.
  void EnableCollider();

 private:
  void AboutFace();
  // Whether a creature's last hit was long enough ago; 0 means never hit.
  bool CoolDownIsOver(float timeLastHit) const;
};

}  // namespace game
