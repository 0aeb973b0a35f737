#pragma once

namespace game {

// A span of seconds split into whole hours, minutes and seconds, for the time columns.
struct HoursMinsSecs {
  float time = 0.0f;
  int hours = 0;
  int mins = 0;
  int secs = 0;

  static HoursMinsSecs CreateFromFloat(float seconds);
};

}  // namespace game
