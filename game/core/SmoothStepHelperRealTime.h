#pragma once

namespace game {

// A timed transition on real time since start-up: it keeps running while the game is paused,
// and its progress is not clamped (above 1 after the end).
class SmoothStepHelperRealTime {
 public:
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = 0.0f;

  static SmoothStepHelperRealTime CreateWithDuration(float seconds);
  // A zero-length transition reads as finished (1) rather than dividing by zero.
  float GetPercentage() const;
  bool IsDone() const;
};

}  // namespace game
