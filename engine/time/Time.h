#pragma once

namespace engine {

// Read access to the running engine's clocks, with the names game code expects.
// Inside FixedUpdate, time() answers the fixed-step time.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static float timeScale();
  static int frameCount();
  static void SetTimeScale(float scale);
  static void SetFixedDeltaTime(float step);
};

}  // namespace engine
