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
  EquipmentAttribute() = default;
  EquipmentAttribute(EquipmentAttributeType type, int value) : attributeType(type), amount(value) {}

  EquipmentAttributeType attributeType{};
  int amount = 0;

  // The saved run keeps copies, never the item's own records.
  EquipmentAttribute CreateCopy() const { return {attributeType, amount}; }
};

// The record as the saved run holds it, and back.
engine::nrbf::Value ToValue(const EquipmentAttribute& attribute);
void ReadFields(engine::nrbf::FieldReader& in, EquipmentAttribute& attribute);

}  // namespace game
