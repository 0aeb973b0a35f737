#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Checks the values of a record read from a file against the ranges the game can hold before
// anything uses them. A value the record cannot do without makes the whole record unusable; a
// value with a default of its own goes back to it. Either way a warning names the file and
// the field.
class RecordRangeCheck {
 public:
  explicit RecordRangeCheck(std::string path) : path_(std::move(path)) {}

  // The record is unusable unless low <= value <= high.
  void Require(std::string_view field, long long value, long long low, long long high);
  void RequireFinite(std::string_view field, double value, double low, double high);
  // Unusable unless `known`.
  void RequireKnown(std::string_view field, long long value, bool known);
  // The same for a name; a null name shows as "null".
  void RequireKnownName(std::string_view field, const std::optional<std::string>& name, bool known);

  // Out of range: the field gets its default back.
  template <class T>
  void Default(std::string_view field, T& value, T low, T high, T fallback) {
    const bool inRange = value >= low && value <= high;
    if (inRange) return;
    Warn(field, "is out of range; it is set back to its default");
    value = fallback;
  }
  void DefaultFinite(std::string_view field, float& value, float low, float high, float fallback) {
    if (!std::isfinite(value)) value = high + 1.0f;
    Default(field, value, low, high, fallback);
  }

  // True while every required value was in range.
  bool ok() const { return ok_; }
  // The first field that made the record unusable.
  const std::string& failure() const { return failure_; }

 private:
  void Fail(std::string_view field, const std::string& value);
  void Warn(std::string_view field, std::string_view what) const;

  std::string path_;
  bool ok_ = true;
  std::string failure_;
};

}  // namespace game
