#pragma once

#include "engine/storage/nrbf/Value.h"
#include "game/items/EquipmentAttributeType.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One attribute of an item: its kind and amount.
class EquipmentAttribute {
 public:
  EquipmentAttributeType attributeType{};
  int amount = 0;
};

// The record as the saved run holds it, and back.
engine::nrbf::Value ToValue(const EquipmentAttribute& attribute);
void ReadFields(engine::nrbf::FieldReader& in, EquipmentAttribute& attribute);

}  // namespace game
