#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Monster;
class MonsterIsPatrolling;

// What a bloat and its gliding cousin, the shade, share: the bloat's name and stats, the
// sighting of a hero, the idle sway of the head and the swing of the arms.
class BloatBase : public MonsterKind {
 public:
  static constexpr const char* fontColor = "#b11cd1";
  // The head sways to a new angle in a draw of this many seconds; the arms swing in kArmSeconds.
  static constexpr float kMinNeckSeconds = 0.3f;
  static constexpr float kMaxNeckSeconds = 1.0f;
  static constexpr float kArmSeconds = 0.7f;
  // The pause between spotting a hero and going after him.
  static constexpr float kExclaimSeconds = 0.5f;

  engine::Ref<Monster> monster;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<Hero> hero;
  float timeLastExclaimed = 0.0f;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  // The body sprite: on screen it sights heroes and sways.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // 0.5 under the punishment of faster enemies; no delay reads it.
  float attackSpeed = 1.0f;
  engine::Ref<MonsterIsPatrolling> monsterIsPatrolling;
  SmoothStepHelper sshState;
  engine::Ref<engine::GameObject> neck;
  // The head sways between these z-angles (degrees).
  float neckZMin = -12.0f;
  float neckZMax = 12.0f;
  SmoothStepHelper sshNeck;
  engine::Quaternion neckQStart;
  engine::Quaternion neckQEnd;
  // The arms swing this far either way (degrees).
  float armZ = 25.0f;
  engine::Quaternion armQA;
  engine::Quaternion armQB;
  int armState = 0;
  SmoothStepHelper sshArms;
  engine::Ref<engine::AudioSource> fastClickingSound;
  engine::Vector3 origNeckPosition;

  // The shared part of the set-up: the bloat's name and stats, the first sway and swing.
  void InitBloatBody(Hero* newHero);
  bool IsVisible() const;
  // Co-op retarget, then whether the hero is in view from the body.
  bool CanSeeHero();
  // The first sighting: the exclamation, patrol off, facing the hero.
  void Exclaim();
  void StopPatrolling();
  void SetNewNeckTargets();
  void SetNewArmTargets();
  void UpdateNeckRotation();
  void UpdateArmRotations();

  void OnDisable() override;

 protected:
  bool IsStunned() const;
  bool IsFrozen() const;
  // Doubled while frozen.
  float Frozen(float seconds) const { return IsFrozen() ? seconds * 2.0f : seconds; }
  // Patrolling again, facing nobody, the ticking stopped.
  void ResetBody();
};

}  // namespace game
