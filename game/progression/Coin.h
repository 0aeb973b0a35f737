#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A pooled coin worth 1, 10 or 100. It bounces around the current room until the first living
// hero touches its trigger, and then pays its value to every living hero of the game.
class Coin : public engine::Behaviour {
  ENGINE_COMPONENT(Coin)

 public:
  // Shared block-hit clicks of all coins are at least this far apart (game seconds).
  static constexpr float kHitBlockSoundInterval = 0.3f;
  // A coin woken without its sound waits this long before it may click again.
  static constexpr float kEnableSoundDelay = 1.0f;
  static constexpr float kMinSpinSpeed = 180.0f;
  static constexpr float kMaxSpinSpeed = 270.0f;
  // So that the first bounce of a fresh coin is always heard.
  static constexpr float kNeverPlayedHitBlockSound = -2.0f;

  // The coin colour of coin and price texts throughout the game.
  static constexpr const char* fontColor = "#fbd85a";

  // Editor data; the coin code never plays them.
  engine::Ref<engine::AudioSource> spawnSound;
  std::shared_ptr<const engine::AudioClip> pickupSound;
  // Degrees per second about the sprite's y axis.
  float spinSpeed = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::GameObject> pickupSparklesPrefab;
  bool hasBeenPickedUp = false;
  // The coin's own click, played by its CoinCollisionHandler.
  engine::Ref<engine::AudioSource> hitBlockSound;
  float timeLastPlayedHitBlockSound = kNeverPlayedHitBlockSound;
  bool canPlaySound = false;
  // The pool's hero, and once touched the hero that touched it.
  engine::Ref<Hero> hero;
  int value = 1;
  engine::Ref<engine::Rigidbody2D> thisRigidbody2D;
  engine::Ref<engine::AudioSource> thisAudioSource;

  // The extra coins of a monster, critical-hit or boss drop: the extra-coins passives of every
  // hero of that hero's game, the dead ones included.
  static int GetExtraCoinsFromAllHeroPassives(const Hero* hero);

  void Init(Hero* newHero, int newValue);
  // Called by name.
  void AddCollisionHandler();
  void EnableSound();

  // Whether a block-hit click may sound now, leaving the shared 0.3 s spacing to the caller.
  bool CanClickOnBlock() const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
