#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/monsters/BloatBase.h"
#include "game/monsters/BloatState.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// A bloat: patrols until it sees a hero, hops after him and, once close, stabs itself with
// its dagger and bursts in an acid blast that hurts and stuns heroes and stuns monsters.
class Bloat : public BloatBase {
  ENGINE_COMPONENT(Bloat)

 public:
  // The burst of a slain bloat.
  static constexpr int kBurstParticles = 100;
  static constexpr float kBurstRadius = 2.5f;
  static constexpr int kBurstDamageFactor = 2;
  static constexpr float kBurstRumbleIntensity = 0.4f;
  static constexpr float kBurstRumbleSeconds = 0.1f;
  static constexpr float kMinBurstPitch = 0.9f;
  static constexpr float kMaxBurstPitch = 1.1f;
  // A hero hurt by the acid blast is stunned for a draw in this range (seconds).
  static constexpr float kMinHeroStunSeconds = 2.0f;
  static constexpr float kMaxHeroStunSeconds = 3.0f;
  // It stops hopping and stabs itself this close to its hero (world units).
  static constexpr float kStabDistance = 2.0f;
  // A hop covers this far, twice that toward a hero a unit or more above; halved frozen.
  static constexpr float kHopStep = 2.0f;
  static constexpr float kHopLift = 0.1f;
  static constexpr float kHopRest = 0.2f;
  // A hero gone into stealth leaves the bloat waiting this long before it patrols again.
  static constexpr float kResetPauseSeconds = 2.0f;

  BloatState state = BloatState::Patrolling;
  // Flight time of one hop (seconds).
  float airDuration = 0.45f;
  engine::Ref<engine::GameObject> dagger;
  engine::Vector3 suicideDaggerOrigLocalPosition;
  engine::Vector3 suicideDaggerOrigLocalEulers;
  engine::Vector3 suicideDaggerLocalPosition;
  engine::Vector3 suicideDaggerLocalEulers;
  // The stab: x is the right arm's target z-angle (degrees), y the keyframe's seconds.
  std::vector<engine::Vector2> animationKeyframes;
  int currentKeyframe = -1;
  engine::Quaternion daggerArmQA;
  engine::Quaternion daggerArmQB;
  SmoothStepHelper sshSuicide;
  engine::Ref<engine::AudioSource> tapSound;
  engine::Ref<engine::AudioSource> jumpSound;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed, rest poses.
  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void OnBodyLeftView() override;
  // It bursts: acid thrown over everything near, the screen shaken.
  void OnSlain(Monster& monster) override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  // Back to patrolling, facing nobody: after a stun, a reset pause, or leaving view.
  void Reset();
  // The dagger back in its rest pose, when a stun ends.
  void ResetDaggerTransform();
  // Bursts the bloat; the blast of a neighbouring bloat calls it by name.
  void Slay();
  void JumpTowardsHero();
  void UpdateSuicideAnimation();
  // The body came on screen or left it.
  void OnCameIntoView();
  void OnLeftView();
  // The acid blast stuns a hero it hurt, unless he can't be hurt or drank the anti-stun potion.
  static void StunHero(Hero* heroToStun);

  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Step();
  void StartStab();
};

}  // namespace game
