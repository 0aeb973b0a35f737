#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A local calendar date and time.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday; 1970-01-01 was a Thursday
  int64_t unixSeconds = 0;
};

// The local wall clock. Tests set it to a fixed instant; it then advances with the engine's
// real time so that durations measured against it still make sense.
class WallClock {
 public:
  static DateTime Now();
  static int64_t UnixTime();
  // Pins the clock (interpreted as local time = UTC, to stay independent of the machine).
  static void Set(int64_t unixSeconds);
  static void Unset();
  static DateTime FromUnix(int64_t unixSeconds);

 private:
  static std::optional<int64_t>& Pinned();
};

}  // namespace engine
