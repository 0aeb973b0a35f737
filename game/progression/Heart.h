#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Timer.h"

namespace engine {
class AudioClip;
class CircleCollider2D;
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A pooled heart: it hops on the floor and heals every living hero by one point when a hero
// touches it; a super heart, dropped onto the hero by the lady, heals to full instead.
class Heart : public engine::Behaviour {
  ENGINE_COMPONENT(Heart)

 public:
  static constexpr int kAmountToHeal = 1;
  static constexpr float kMinJumpSpeed = 1.0f;
  static constexpr float kMaxJumpSpeed = 1.2f;
  static constexpr float kJumpForce = 40.0f;
  // Particles of the hero's sparkles and of the pick-up flash, for a super and a plain heart.
  static constexpr int kSuperHeartSparkles = 60;
  static constexpr int kHeartSparkles = 20;
  static constexpr int kSuperHeartFlashParticles = 35;
  static constexpr int kHeartFlashParticles = 10;
  // The pick-up sound plays at the hero's effects level times this.
  static constexpr float kPickupVolumePerSfxLevel = 0.1f;

  // The heart colour, and the colour of healed amounts in log lines.
  static constexpr const char* fontColor = "#ff0000";
  static constexpr const char* healingFontColor = "#24ec2e";

  // Hops only while on screen.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Played once per healed hero.
  std::shared_ptr<const engine::AudioClip> pickupSound;
  // Seconds between hops.
  float jumpSpeed = kMinJumpSpeed;
  // A particle emitter carrying a HeartPickup.
  engine::Ref<engine::GameObject> pickupPrefab;
  bool isSuperHeart = false;
  // Rests the heart on the floor; a super heart has it off.
  engine::Ref<engine::CircleCollider2D> physicalCircleCollider;
  int amountToHeal = kAmountToHeal;
  Timer jumpTimer;
  // Set once a pick-up has healed somebody, so that a second contact in the same step (the
  // trigger and the floor collider both touching the hero) heals nobody again.
  bool hasBeenPickedUp = false;

  void Init(Hero* hero);
  void ResetJumpTimer();
  void Jump();
  void ProcessTrigger(engine::Collider2D& other);
  // What a healed hero shows, for hearts and globes alike: his heart sparkles, the replayed
  // heart glow and the floating "+N HP".
  static void ShowHealing(Hero& hero, int amount, int sparkles);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Heal(Hero& hero);

  engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace game
