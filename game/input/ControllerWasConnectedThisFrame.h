#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Timer.h"

namespace game {

// Raised for half a second when a phone switches from touch to a gamepad: the button that
// woke the pad must not also raise the shield.
class ControllerWasConnectedThisFrame : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerWasConnectedThisFrame)

 public:
  static constexpr float kSeconds = 0.5f;
  static engine::Ref<ControllerWasConnectedThisFrame> Global;

  bool isTrue = false;
  Timer timer;

  // True while the flag is raised; false without an instance.
  static bool IsTrue();

  void Awake() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  void SetTrue();
};

}  // namespace game
