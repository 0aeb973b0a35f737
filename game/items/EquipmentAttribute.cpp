#include "game/items/EquipmentAttribute.h"

#include <cstdint>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace game {
namespace {

// Items carry several attributes each; the enum's class is made once.
const std::shared_ptr<const engine::nrbf::ClassInfo>& AttributeTypeClass() {
  static const auto info = engine::nrbf::EnumClass("EquipmentAttributeType");
  return info;
}

}  // namespace

engine::nrbf::Value ToValue(const EquipmentAttribute& attribute) {
  return engine::nrbf::ObjectBuilder("EquipmentAttribute")
      .Add("attributeType", engine::nrbf::MakeEnum(AttributeTypeClass(),
                                                   static_cast<int32_t>(attribute.attributeType)))
      .Add("amount", attribute.amount)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, EquipmentAttribute& attribute) {
  in.Read("attributeType", attribute.attributeType).Read("amount", attribute.amount);
}

}  // namespace game
