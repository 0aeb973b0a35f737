#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hydra;
class HydraHeadMover;
class HydraJaw;

// The head at the end of a hydra's neck: it turns toward the hydra's target and spits a homing
// glob of acid in a timed cycle. The jaw opening is the tell a player reads before each glob.
class HydraHead : public engine::Behaviour {
  ENGINE_COMPONENT(HydraHead)

 public:
  // Delays of the spit cycle, in seconds times the hydra's attack speed.
  static constexpr float kFirstSpitMin = 0.6f;
  static constexpr float kFirstSpitMax = 2.5f;
  static constexpr float kJawOpenSeconds = 0.2f;
  static constexpr float kJawHoldSeconds = 0.3f;
  static constexpr float kJawCloseSeconds = 0.35f;
  static constexpr float kNextSpitMin = 2.0f;
  static constexpr float kNextSpitMax = 3.0f;
  static constexpr int kSpitSplashMin = 25;
  static constexpr int kSpitSplashMaxExclusive = 36;
  static constexpr float kVomitPitchMin = 0.85f;
  static constexpr float kVomitPitchMax = 1.15f;

  engine::Ref<Hydra> hydra;
  // The rest point the head sways around.
  engine::Ref<engine::GameObject> headSpot;
  engine::Ref<engine::GameObject> vomitSpawnPoint;
  engine::Ref<engine::GameObject> vomitPrefab;
  engine::Ref<HydraJaw> jaw;
  engine::Ref<engine::AudioSource> vomitSound;
  bool canVomit = true;
  engine::Ref<engine::AudioSource> hitSound;
  std::vector<engine::Ref<HydraHeadMover>> headMovers;
  // The katana puts a hero beside the nose of the living hydra whose nose is farthest left.
  engine::Ref<engine::GameObject> nosePoint;
  engine::Ref<engine::AudioSource> deathSound;
  engine::Ref<engine::GameObject> lookAtHelper;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void LookAtHero();
  void VomitPhase1();
  void VomitPhase2();
  void VomitPhase3();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // Globs spat by this head; the dump shows them.
  int globsSpat = 0;

 private:
  float AttackSpeed() const;
  void ArmFirstSpit();
};

}  // namespace game
