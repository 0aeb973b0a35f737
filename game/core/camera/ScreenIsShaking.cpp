#include "game/core/camera/ScreenIsShaking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/camera/CameraContainer.h"

namespace game {

void ScreenIsShaking::BeginShaking() {
  timer.SetNewDuration(kDuration);
  SetEnabled(true);
}

void ScreenIsShaking::Start() {
  if (!cameraContainer) cameraContainer = CameraContainer::GetCameraContainer();
}

void ScreenIsShaking::LateUpdate() {
  // A paused game does not shake; the shake waits for the game to run again.
  if (engine::Time::timeScale() <= 0.0f) return;
  if (cameraContainer) {
    const float a = engine::Mathf::SmoothStep(kStartAmplitude, 0.0f, timer.PercentageDone());
    // The rig's own easing pulls it back next frame.
    cameraContainer->transform()->Translate(
        {engine::Random::Range(-a, a), engine::Random::Range(-a, a), 0.0f});
  }
  if (engine::Time::time() >= timer.endTime) SetEnabled(false);
}

}  // namespace game
