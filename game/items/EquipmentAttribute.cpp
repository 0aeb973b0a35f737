#include "game/items/EquipmentAttribute.h"

#include <cstdint>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace game {
namespace {

// Items carry several attributes each; the enum's class is made once.
const std::shared_ptr<const engine::nrbf::ClassInfo>& AttributeTypeClass() {
  static const auto info = engine::nrbf::EnumClass("EquipmentAttributeType");
  return info;
}

// Saves write a few hundred attributes: their class is made once too, so that building and
// writing them neither describes nor compares the class again for each one.
const std::shared_ptr<const engine::nrbf::ClassInfo>& AttributeClass() {
  static const auto info = engine::nrbf::MakeClass(
      "EquipmentAttribute",
      {{"attributeType", engine::nrbf::MemberType::Class("EquipmentAttributeType",
                                                         std::string(engine::nrbf::kGameLibrary))},
       {"amount", engine::nrbf::MemberType::Primitive(engine::nrbf::PrimitiveType::Int32)}});
  return info;
}

}  // namespace

engine::nrbf::Value ToValue(const EquipmentAttribute& attribute) {
  return engine::nrbf::Object::Make(
      AttributeClass(),
      {engine::nrbf::MakeEnum(AttributeTypeClass(), static_cast<int32_t>(attribute.attributeType)),
       engine::nrbf::Value::Of(attribute.amount)});
}

void ReadFields(engine::nrbf::FieldReader& in, EquipmentAttribute& attribute) {
  in.Read("attributeType", attribute.attributeType).Read("amount", attribute.amount);
}

}  // namespace game
