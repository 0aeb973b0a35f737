#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Hero;

// The hero's flinch on a hit: the head snaps back and the hero can't act until
// "StopFlinching"; the component is on only during the short ease back afterwards.
class HeroIsFlinching : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsFlinching)

 public:
  static constexpr float kFlinchSeconds = 0.3f;
  static constexpr float kRecoverySeconds = 0.3f;
  static constexpr float kNeckSnap = 16.4f;

  engine::Ref<Hero> hero;
  // The neck bone.
  engine::Ref<engine::GameObject> neck;
  bool isFlinching = false;
  float healthyStartTime = 0.0f;
  float healthyEndTime = 0.0f;

  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;

  void Flinch();
  void StopFlinching();

 private:
  Hero* TheHero();
};

}  // namespace game
