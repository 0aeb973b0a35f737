#pragma once

#include "game/items/Consumable.h"

namespace game {

// The potion of the starting kit.
class HealthPotion : public Consumable {
  ENGINE_COMPONENT(HealthPotion)

 public:
  static constexpr const char* fontColor = "#de4d50";
};

}  // namespace game
