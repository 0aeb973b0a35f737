#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace game {

class BloatGib;
class GibContainer;
class Hero;
class PrefabMaster;

// One body part of a slain monster. It tumbles, clatters on landing, and in its first
// seconds smears blood on the walls it strikes.
class Gib : public engine::Behaviour {
  ENGINE_COMPONENT(Gib)

 public:
  static constexpr engine::Color wallSplatColor{0.18f, 0.0f, 0.0f, 0.9f};
  // A part smears walls only this long after it is thrown.
  static constexpr float kBleedingSeconds = 4.0f;
  static constexpr float kSplatInterval = 0.25f;
  static constexpr float kSoundInterval = 0.3f;

  engine::Ref<engine::Rigidbody2D> thisRigidbody;
  engine::Ref<engine::AudioSource> thisAudioSource;
  // Present on parts of a bloat, which land with a wetter sound.
  engine::Ref<BloatGib> bloatGib;
  engine::Ref<GibContainer> gibContainer;
  float stopBleedingAtTime = 0.0f;
  engine::Ref<PrefabMaster> prefabMaster;
  float timeLastSplatted = -10.0f;
  // The part's centre; a part without one never smears walls.
  engine::Ref<engine::GameObject> centerPoint;
  bool hasBeenDisabledBefore = false;
  bool allowSoundEffects = true;
  float timeSoundEffectLastPlayed = 0.0f;
  engine::Ref<Hero> hero;
  // Rotational inertia; 1 when not above 0.
  float inertiaToUse = 0.0f;
  bool hasCollidedWithSomething = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  // Silences a part for good: its effects go and its sound source is muted (the town's
  // decorative body lies still).
  void DestroyParticleSystems();
  // Called by name a second after a hidden room shows again.
  void AllowSoundEffects();

 private:
  void PlayLandingSound();
  void SplatWall(const engine::Collision2D& collision);
};

}  // namespace game
