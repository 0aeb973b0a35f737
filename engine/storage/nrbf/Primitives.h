#pragma once

#include <cstdint>
#include <string>

namespace engine::nrbf {

// The runtime's date: 100-nanosecond ticks since 0001-01-01 00:00 and a kind, stored on the
// wire as one 64-bit word with the kind in the top two bits.
enum class DateTimeKind : uint8_t {
  Unspecified = 0,
  Utc = 1,
  Local = 2,
  // A local time inside the repeated hour when clocks go back; the runtime writes it so.
  LocalAmbiguousDst = 3,
};

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // Ticks of 1970-01-01 00:00, the start of Unix time.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks of 9999-12-31 23:59:59.9999999, the last moment the runtime accepts.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  bool operator==(const DateTime&) const = default;
};

// A duration in 100-nanosecond ticks.
struct TimeSpan {
  int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};

// The runtime's decimal travels as its invariant text ("-12.50"); we keep the text.
struct Decimal {
  std::string text;
  bool operator==(const Decimal&) const = default;
};

}  // namespace engine::nrbf
