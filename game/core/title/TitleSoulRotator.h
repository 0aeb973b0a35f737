#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The spinning soul in the title's bottom-right corner while the game scene loads.
class TitleSoulRotator : public engine::Behaviour {
  ENGINE_COMPONENT(TitleSoulRotator)

 public:
  // Degrees per second (chosen in the scene).
  float speed = 0.0f;
  engine::Ref<engine::GameObject> soul;

  void Update() override;
};

}  // namespace game
