#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: a named piece of the old item design. Nothing in play
// reads it.
class UniqueEquipment : public engine::Behaviour {
  ENGINE_COMPONENT(UniqueEquipment)

 public:
  std::string uniqueName;
  int32_t movementSpeed = 0;
  int32_t archerDamageReduction = 0;
  int32_t fireMageDamageReduction = 0;
};

}  // namespace game
