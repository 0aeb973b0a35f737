/*
 * Keeps the verdict on a record while its fields are tested one after another. The Require
 * functions compare and put the value into words, and Fail warns and marks the record. Nothing
 * stops at a failure, so one pass warns of each bad field.
 */
#include "game/core/saves/RecordRangeCheck.h"

#include "engine/core/Log.h"

namespace game {

void RecordRangeCheck::Require(std::string_view field, long long value, long long low,
                               long long high) {
  if (value < low || value > high) Fail(field, std::to_string(value));
}

void RecordRangeCheck::RequireFinite(std::string_view field, double value, double low,
                                     double high) {
  // NaN compares false with both bounds, so without the isfinite test it would pass as in range.
  if (!std::isfinite(value) || value < low || value > high) Fail(field, std::to_string(value));
}

void RecordRangeCheck::RequireKnown(std::string_view field, long long value, bool known) {
  if (!known) Fail(field, std::to_string(value));
}

void RecordRangeCheck::RequireKnownName(std::string_view field,
                                        const std::optional<std::string>& name, bool known) {
  if (!known) Fail(field, name ? "\"" + *name + "\"" : std::string("null"));
}

void RecordRangeCheck::Fail(std::string_view field, const std::string& value) {
  Warn(field, "holds " + value + ", out of range; the record is not used");
  // Must run before ok_ is cleared, so that the first failure stays the reason.
  if (ok_) failure_ = std::string(field) + " is out of range (" + value + ")";
  ok_ = false;
}

void RecordRangeCheck::Warn(std::string_view field, std::string_view what) const {
  engine::LogWarning("Warning: " + path_ + ": " + std::string(field) + " " + std::string(what) +
                     ".");
}

}  // namespace game
