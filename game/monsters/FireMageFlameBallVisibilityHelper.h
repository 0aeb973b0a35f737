#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FireMageFlameBall;

// On a flame ball's sprite: a ball that has drifted off screen is removed 3 s later.
class FireMageFlameBallVisibilityHelper : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageFlameBallVisibilityHelper)

 public:
  static constexpr float kOffScreenSeconds = 3.0f;

  engine::Ref<FireMageFlameBall> ball;

  void OnBecameInvisible() override;
};

}  // namespace game
