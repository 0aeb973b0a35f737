#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FpsCounter;

// Applies the stored target frame rate at start-up and shows or hides the frame-rate counter.
class FpsManager : public engine::Behaviour {
  ENGINE_COMPONENT(FpsManager)

 public:
  static engine::Ref<FpsManager> Global;

  // May be missing.
  engine::Ref<FpsCounter> fpsCounter;

  void ToggleFpsCounter();
  static bool CounterIsEnabled();
  // Applies and stores "TargetFPS"; -1 is the platform's default rate.
  static void SetTargetFps(int newTarget);

  void Awake() override;
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
