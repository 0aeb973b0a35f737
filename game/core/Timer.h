#pragma once

namespace game {

// A game-time transition made empty and started with SetNewDuration.
class Timer {
 public:
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = 0.0f;

  void SetNewDuration(float seconds);
  float PercentageDone() const;
  bool IsDone() const;
};

}  // namespace game
