#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Ogre;

// While on: the throwing arm swings the bottle slowly up and down.
class OgreIsHoldingBottle : public engine::Behaviour {
  ENGINE_COMPONENT(OgreIsHoldingBottle)

 public:
  static constexpr float high = 80.0f;
  static constexpr float low = 65.0f;
  // Seconds per half-swing, before the attack-speed factor.
  static constexpr float kSwingSeconds = 1.5f;

  engine::Ref<Ogre> ogre;
  SmoothStepHelper ssh;
  bool isRaising = false;

  void Raise();
  void Lower();

  void Awake() override;
  void Update() override;
};

}  // namespace game
