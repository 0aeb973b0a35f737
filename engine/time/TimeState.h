#pragma once

namespace engine {

// The engine's clocks for one run. Game time is scaled; real time is not.
struct TimeState {
  // Fixed step of the physics and FixedUpdate.
  double fixedDeltaTime = 0.02;
  // At most this much game time is simulated per frame, so a stall doesn't snowball.
  double maximumDeltaTime = 1.0 / 3.0;
  double timeScale = 1.0;

  double time = 0.0;
  double deltaTime = 0.0;
  double fixedTime = 0.0;
  double unscaledTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double realtimeSinceStartup = 0.0;
  double levelLoadTime = 0.0;
  double accumulator = 0.0;
  long long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
