#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace game {

// A diagnostic display: the y component of the device's attitude, as the gyroscope reports it.
class GyroscopeInfo : public engine::Behaviour {
  ENGINE_COMPONENT(GyroscopeInfo)

 public:
  engine::Ref<engine::UIText> text;

  void OnEnable() override;
  void Update() override;

 private:
  bool gyroSwitchedOn_ = false;
};

}  // namespace game
