#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;

// On the reviving hero while it holds Interact over a fallen one: after 3.4 s the fallen hero
// stands up with a third of its health. Letting go, or dying, ends it.
class RevivingAHero : public engine::Behaviour {
  ENGINE_COMPONENT(RevivingAHero)

 public:
  static constexpr float kHoldSeconds = 3.4f;
  static constexpr float kRevivedHealthFraction = 0.333f;
  static constexpr float kLift = 1.0f;
  static constexpr int kSplashParticles = 100;

  // The reviver.
  engine::Ref<Hero> hero;
  engine::Ref<Hero> heroBeingRevived;
  SmoothStepHelper ssh;

  void LateUpdate() override;

  void BeginRevivingHero(Hero* target);

 private:
  void Fail(Hero* reviver, Hero* target);
  void Succeed(Hero& target);
};

}  // namespace game
