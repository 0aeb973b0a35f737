#include "game/input/HeroInputOption.h"

#include <string>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace game {

engine::nrbf::Value ToValue(const HeroInputOption& option) {
  namespace nrbf = engine::nrbf;
  return nrbf::ObjectBuilder("HeroInputOption")
      .Add("keyboardKeyCode", nrbf::MakeEnum("KeyCode", option.keyboardKeyCode))
      .Add("keyCodesToStrings",
           nrbf::MakeEmptyDictionary(
               nrbf::MemberType::Class("KeyCode", std::string(nrbf::kGameLibrary)),
               nrbf::MemberType::String()))
      .Add("gamepadButtonString", option.gamepadButtonString)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, HeroInputOption& option) {
  if (const engine::nrbf::Value* code = in.Find("keyboardKeyCode")) {
    const std::optional<int64_t> number = engine::nrbf::EnumValue(*code);
    if (number) option.keyboardKeyCode = static_cast<int>(*number);
  }
  in.Read("gamepadButtonString", option.gamepadButtonString);
}

}  // namespace game
