/*
 * Supplies the date and time from the system clock or from a pinned instant. A pin is kept as an
 * offset to the engine's real time, which UnixTime adds back; Now then splits the seconds into
 * calendar fields.
 */
#include "engine/time/WallClock.h"

#include <ctime>

#include "engine/time/Time.h"

namespace engine {

// One pin serves the whole process, so it outlasts an engine until Unset clears it.
std::optional<int64_t>& WallClock::Pinned() {
  static std::optional<int64_t> pinned;
  return pinned;
}

void WallClock::Set(int64_t unixSeconds) {
  // Stored relative to the engine's real time, so the pinned clock keeps ticking.
  Pinned() = unixSeconds - static_cast<int64_t>(Time::realtimeSinceStartup());
}

void WallClock::Unset() {
  Pinned().reset();
}

int64_t WallClock::UnixTime() {
  // Pinned to 1000 at real time 5.7, the offset is 995; at 8.2 the answer is 1003.
  if (Pinned()) return *Pinned() + static_cast<int64_t>(Time::realtimeSinceStartup());
  return static_cast<int64_t>(std::time(nullptr));
}

namespace {

DateTime FromTm(const std::tm& tm, int64_t unixSeconds) {
  DateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.dayOfWeek = tm.tm_wday;
  d.unixSeconds = unixSeconds;
  return d;
}

}  // namespace

DateTime WallClock::FromUnix(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm, unixSeconds);
}

DateTime WallClock::Now() {
  int64_t now = UnixTime();
  if (Pinned()) return FromUnix(now);
  std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm, now);
}

}  // namespace engine
