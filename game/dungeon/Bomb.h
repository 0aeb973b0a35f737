#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine
#include "game/core/Layers.h"

namespace game {

// A fused bomb placed by a room's data. It blows up when its fuse has burnt down, pulsing red
// ever faster before; other explosions set it off at once. Its own blast hurts monsters and
// heroes nearby, throws loose bodies and sets off the bombs beside it a moment later.
class Bomb : public engine::Behaviour {
  ENGINE_COMPONENT(Bomb)

 public:
  static constexpr float kBlastRadius = 1.5f;
  static constexpr int kBlastLayerMask =
      layers::Mask({layers::kMonsters, layers::kLoot, layers::kAllowedGround, layers::kHeroes,
                    layers::kBombs, layers::kDebris});
  static constexpr int kBlastDamage = 10;
  // The neighbour of a bomb that blew up follows after this many seconds.
  static constexpr float kChainDelay = 0.1f;
  static constexpr float kFuseSeconds = 3.1f;
  // The warning pulse starts this long after the fuse is lit.
  static constexpr float kPulseDelay = 1.3f;

  // The blast effect.
  engine::Ref<engine::GameObject> explosionPrefab;
  std::shared_ptr<const engine::AudioClip> bounceSound;
  // The two ends of the warning pulse.
  engine::Color normalColor = engine::Color::white();
  engine::Color redColor = engine::Color::red();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Game time when the fuse was lit and when it ends.
  float startTime = 0.0f;
  float endTime = 0.0f;
  // Where the pulse is between the two colours, and which way it runs.
  float t = 0.0f;
  bool turningRed = true;
  // The pulse's step per frame; it grows, so the pulse quickens until the blast.
  float colorChangeAmount = 0.0f;
  // The burning fuse, which shortens toward the bomb.
  engine::Ref<engine::GameObject> fuse;
  engine::Vector3 fuseEndLocalPosition;
  engine::Vector3 fuseStartLocalPosition;
  float duration = kFuseSeconds;
  bool isExploding = false;
  // Bodies thrown together with a monster the blast hits.
  std::vector<engine::Ref<engine::GameObject>> gibsToHit;

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

  // Blows the bomb up now; its pending fuse is cancelled.
  void Explode();
  void ExplodeInAMoment();

  const engine::MethodTable& Methods() const override;

 private:
  bool hasBeenEnabled_ = false;
};

}  // namespace game
