#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Writes the numbers a player reads (coins, souls, health, scores, room numbers).
class NumberHelper : public engine::Behaviour {
  ENGINE_COMPONENT(NumberHelper)

 public:
  // The number in decimal with the current language's thousands separator between every
  // group of three digits: "1,234,567" in English, "1 234 567" in French, "-1.000" in German.
  static std::string NumberFormat(int32_t number);
};

}  // namespace game
