#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/monsters/MonsterExclamationState.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Monster;

// The mark that pops up over a monster that has spotted a hero: it zooms in, stays a moment,
// fades and is gone, following the monster's head all the while.
class MonsterExclamation : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterExclamation)

 public:
  static constexpr float kZoomSeconds = 0.1f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.15f;
  static constexpr float kRaise = 0.2f;

  MonsterExclamationState state = MonsterExclamationState::Zooming;
  SmoothStepHelper zoomSSH;
  SmoothStepHelper fadeSSH;
  engine::Vector3 origLocalScale;
  engine::Ref<Monster> monster;
  engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;

  void Awake() override;
  void Update() override;
  // Called by name.
  void FadeOut();
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
