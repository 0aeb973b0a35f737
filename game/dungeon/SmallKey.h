#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class Hero;

// A small key lying in a room (or hidden in a monster until it dies). The first living hero
// who touches it takes it; a key opens one locked block.
class SmallKey : public engine::Behaviour {
  ENGINE_COMPONENT(SmallKey)

 public:
  // The key colour of combat-log lines.
  static constexpr const char* fontColor = "#f0e34e";
  // A bouncing key clinks at most this often.
  static constexpr float kHitSoundInterval = 0.1f;
  // Slower than this on both axes the key rolls silently.
  static constexpr float kHitSoundMinSpeed = 0.5f;
  static constexpr float kScaleX = 0.15f;
  static constexpr float kScaleY = 0.2f;

  engine::Ref<engine::AudioSource> hitSound;
  // Game time of the last hit sound.
  float timeLastPlayed = 0.0f;
  bool hasBeenPickedUp = false;
  engine::Ref<engine::GameObject> pickupSparklesPrefab;
  engine::Ref<Hero> hero;

  // Readies a dropped or placed key.
  void Init(Hero* newHero);
  // Run when a collider enters or stays in the key's trigger.
  void ProcessTrigger(engine::Collider2D& other);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void AnnouncePickup(Hero& picker);
};

}  // namespace game
