#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Timer.h"

namespace game {

class CameraContainer;

// The screen shake, on the hero's object: a short random jolt of the camera rig that fades
// over a quarter of a second. Off while not shaking.
class ScreenIsShaking : public engine::Behaviour {
  ENGINE_COMPONENT(ScreenIsShaking)

 public:
  static constexpr float kDuration = 0.25f;
  // The jolt's size in world units at the start of a shake.
  static constexpr float kStartAmplitude = 0.05f;

  Timer timer;
  engine::Ref<CameraContainer> cameraContainer;

  // Starts a shake; a shake under way starts again at full strength.
  void BeginShaking();

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
