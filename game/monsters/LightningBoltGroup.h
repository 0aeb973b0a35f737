#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

namespace game {

class Conductor;
class Hero;

// One chain of lightning: segments laid one after another toward the spot the hero stood on,
// 0.01 s apart; the segment that reaches it strikes everything within 2 units. Tagged
// "LightningBoltGroup", which the explosion resolver reads. It outlives its conductor.
class LightningBoltGroup : public engine::Behaviour {
  ENGINE_COMPONENT(LightningBoltGroup)

 public:
  static constexpr int kMaxBolts = 12;
  static constexpr float kBoltSeconds = 0.01f;
  static constexpr float kStrikeRadius = 2.0f;
  static constexpr float kLingerSeconds = 5.1f;
  // Layers 8, 9, 10, 13, 17 and 22.
  static constexpr int kStrikeMask = 4335360;

  engine::Ref<engine::GameObject> boltPrefab;
  engine::Vector3 startPosition;
  engine::Ref<engine::GameObject> carrot;
  engine::Ref<Conductor> conductor;
  int boltsCreated = 0;
  engine::Vector3 nextSpawnPosition;
  engine::Ref<engine::AudioSource> lightningAudioSource;
  int damage = 0;
  engine::Ref<Hero> hero;
  bool hasStruck = false;

  void Init(Hero* newHero);
  void LookAtCarrot();
  void CreateBolts();
  // Called by name.
  void CreateBolt();
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
