#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Grows a new bottle in the ogre's hand from nothing over 0.5 s, then removes itself.
class OgreBottleEnlarger : public engine::Behaviour {
  ENGINE_COMPONENT(OgreBottleEnlarger)

 public:
  static constexpr float kSeconds = 0.5f;
  static constexpr float kFullScale = 0.2f;

  SmoothStepHelper ssh;

  void Awake() override;
  void Update() override;
};

}  // namespace game
