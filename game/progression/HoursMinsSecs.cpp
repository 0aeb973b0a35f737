#include "game/progression/HoursMinsSecs.h"

#include <cmath>

namespace game {

HoursMinsSecs HoursMinsSecs::CreateFromFloat(float seconds) {
  HoursMinsSecs split;
  split.time = seconds;
  // In double so that the whole hours and minutes of long runs come out exact.
  const double t = seconds;
  split.hours = static_cast<int>(std::floor(t / 3600.0));
  split.mins = static_cast<int>(std::floor((t - 3600.0 * split.hours) / 60.0));
  split.secs = static_cast<int>(t - 3600.0 * split.hours - 60.0 * split.mins);
  return split;
}

}  // namespace game
