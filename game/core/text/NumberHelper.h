#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Writes the numbers a player reads (coins, souls, health, scores, room numbers).
class NumberHelper : public engine::Behaviour {
  ENGINE_COMPONENT(NumberHelper)

 public:
  // The number in decimal with the current language's separator before its last three and its
  // last six digits, never more: "1,234,567" in English, "1 234 567" in French, "-1.000" in
  // German, "1234,567,890" for ten digits.
  static std::string NumberFormat(int32_t number);
};

}  // namespace game
