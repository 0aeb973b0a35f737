#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The teleport fade of a hero: out when departing from a pad, back in on arrival. The glows
// around the hero stay as they are.
class HeroIsWaypointing : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsWaypointing)

 public:
  static constexpr float kDepartSeconds = 1.0f;
  static constexpr float kArriveSeconds = 0.5f;

  SmoothStepHelper ssh;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  bool isDeparting = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
