#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
class AudioSource;
}

namespace game {

// The Time Flux room: the game's time scale swings between a half and twice the normal
// speed, a few real seconds per swing, and the room's music bends its pitch along.
class TimeScaleFluctuator : public engine::Behaviour {
  ENGINE_COMPONENT(TimeScaleFluctuator)

 public:
  static constexpr float kSlowest = 0.5f;
  static constexpr float kFastest = 2.0f;
  static constexpr float kMinSwingSeconds = 3.0f;
  static constexpr float kMaxSwingSeconds = 6.0f;
  static constexpr float kLowestPitch = 0.9f;
  static constexpr float kHighestPitch = 1.1f;

  SmoothStepHelperRealTime sshrt;
  // The swing runs from scaleA to scaleB.
  float scaleA = 1.0f;
  float scaleB = 1.0f;
  engine::Ref<engine::AudioSource> music;

  // The music's pitch at a time scale.
  static float PitchFor(float timeScale);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void DumpFields(engine::Fields& fields) const override;

  // Starts the next swing from the current target to a new one.
  void SetTargetTimeScale();
};

}  // namespace game
