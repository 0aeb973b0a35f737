#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Bloat;
class FireMage;
class Monster;
class MonsterIsWalking;

// Walks a monster back and forth along its floor, turning at walls, spikes, other monsters
// and ledges. On while the monster is on screen and not attacking.
class MonsterIsPatrolling : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsPatrolling)

 public:
  // The pause before a turn, and the pause after it before walking on (seconds).
  static constexpr float kMinTurnDelay = 1.0f;
  static constexpr float kMaxTurnDelay = 1.3f;
  static constexpr float kMinWalkOnDelay = 0.5f;
  static constexpr float kMaxWalkOnDelay = 1.0f;
  // A fire mage eases into its walk over this long.
  static constexpr float kFireMageRampSeconds = 1.0f;
  // Layers 0 and 8 for the body probe, 0 for the floor probe.
  static constexpr int kBodyProbeMask = 257;
  static constexpr int kFloorProbeMask = 1;

  engine::Ref<Monster> monster;
  engine::Ref<MonsterIsWalking> isWalking;
  bool isTurning = false;
  float timeEnabled = 0.0f;
  SmoothStepHelper ssh;
  engine::Ref<FireMage> fireMage;
  engine::Ref<Bloat> bloat;

  // Stops walking, waits a moment, then turns about.
  void TurnAroundInAMoment();
  // Called by name.
  void TurnAround();
  void BeginPatrolling();
  // A kind that starts attacking: patrol off, no turn pending.
  void StopForAttack();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsBloatOffPatrol() const;
  bool IsStunned() const;
};

}  // namespace game
