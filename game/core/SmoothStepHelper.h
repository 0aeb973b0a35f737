#pragma once

namespace game {

// A timed transition on game time: progress runs 0..1 (clamped) from startTime to endTime and
// freezes while the time scale is 0.
class SmoothStepHelper {
 public:
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = 0.0f;

  static SmoothStepHelper CreateWithDuration(float seconds);
  float GetPercentage() const;
  bool IsDone() const;
  // Moves the whole window later by seconds; the duration stays.
  void ExtendDuration(float seconds);
};

}  // namespace game
