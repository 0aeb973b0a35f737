// The bindings file's record: what the game writes and reads for a player's controls, kept
// apart from the input handling so the readers can be exercised on their own.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"

namespace game {
namespace {

// Ties an action to the member name it has in the file. Writing and reading walk the same table,
// so a new row also needs a case in BindingField: the reader assigns through the pointer it
// returns.
struct RecordField {
  MimAction action;
  const char* name;
};

// The bindings in the file's field order.
constexpr RecordField kRecordFields[] = {
    {MimAction::MoveUp, "moveUp"},
    {MimAction::MoveDown, "moveDown"},
    {MimAction::MoveLeft, "moveLeft"},
    {MimAction::MoveRight, "moveRight"},
    {MimAction::Jump, "jump"},
    {MimAction::Attack, "attack"},
    {MimAction::Interact, "interact"},
    {MimAction::ShieldBlock, "block"},
    {MimAction::PrevItem, "prevItem"},
    {MimAction::NextItem, "nextItem"},
    {MimAction::ShowInventory, "showInventory"},
    {MimAction::CombatLog, "combatLog"},
    {MimAction::DevConsole, "devConsole"},
    {MimAction::Confirm, "confirm"},
    {MimAction::GoBack, "goBack"},
    {MimAction::Pause, "pause"},
    {MimAction::ShowWeaponWheel, "showWeaponWheel"},
};

// The empty key-code-to-text map as the runtime writes it. Its default comparer for an enum
// key is the enum comparer: a reader refuses the generic one, which needs IEquatable keys.
engine::nrbf::Value EmptyKeyCodeDictionary() {
  namespace nrbf = engine::nrbf;
  const nrbf::MemberType key = nrbf::MemberType::Class("KeyCode", std::string(nrbf::kGameLibrary));
  // Both generic type names below spell out their arguments with the assembly, each in its own
  // square brackets, so the key's full name is built once and used in both.
  const std::string keyName = nrbf::AssemblyQualifiedName(key);
  const std::string comparerName =
      "System.Collections.Generic.EnumEqualityComparer`1[[" + keyName + "]]";
  // The two class descriptions are made on the first call and shared by every map written
  // afterwards.
  static const std::shared_ptr<const nrbf::ClassInfo> comparerClass =
      nrbf::MakeClass(comparerName, {}, std::string());
  static const std::shared_ptr<const nrbf::ClassInfo> dictionaryClass =
      nrbf::MakeClass("System.Collections.Generic.Dictionary`2[[" + keyName + "],[" +
                          nrbf::AssemblyQualifiedName(nrbf::MemberType::String()) + "]]",
                      {{"Version", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
                       {"Comparer", nrbf::MemberType::SystemClass(comparerName)},
                       {"HashSize", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)}},
                      std::string());
  // The values follow the member list by position: Version 0, the comparer, HashSize 0. A HashSize
  // of 0 means a map without pairs, so no member for pairs is declared.
  return nrbf::Object::Make(dictionaryClass,
                            {nrbf::Value::Of(int32_t{0}), nrbf::Object::Make(comparerClass, {}),
                             nrbf::Value::Of(int32_t{0})});
}

}  // namespace

// Hands out the slot, not its content: a non-null result may point to an empty optional, and
// assigning through it sets the binding. The pointer is valid only while this HeroInput exists.
std::optional<HeroInputOption>* HeroInput::BindingField(MimAction action) {
  switch (action) {
    case MimAction::Pause:
      return &pause;
    case MimAction::MoveUp:
      return &moveUp;
    case MimAction::MoveDown:
      return &moveDown;
    case MimAction::Confirm:
      return &confirm;
    case MimAction::GoBack:
      return &goBack;
    case MimAction::MoveLeft:
      return &moveLeft;
    case MimAction::MoveRight:
      return &moveRight;
    case MimAction::Jump:
      return &jump;
    case MimAction::Attack:
      return &attack;
    case MimAction::PrevItem:
      return &prevItem;
    case MimAction::NextItem:
      return &nextItem;
    case MimAction::ShieldBlock:
      return &block;
    case MimAction::Interact:
      return &interact;
    case MimAction::ShowInventory:
      return &showInventory;
    case MimAction::CombatLog:
      return &combatLog;
    case MimAction::DevConsole:
      return &devConsole;
    case MimAction::ShowWeaponWheel:
      return &showWeaponWheel;
  }
  // Reached for a number that matches no case, which a value cast to MimAction can hold.
  return nullptr;
}

const HeroInputOption* HeroInput::Binding(MimAction action) const {
  // The cast lets the const lookup share the switch. BindingField only forms an address, and the
  // result is const again when it leaves this method.
  const std::optional<HeroInputOption>* field = const_cast<HeroInput*>(this)->BindingField(action);
  // Null covers two situations alike: an action without a slot, and a slot whose binding is not
  // set.
  return field && *field ? &**field : nullptr;
}

engine::nrbf::Value ToValue(const HeroInputOption& option) {
  namespace nrbf = engine::nrbf;
  // The map is written empty whatever the option holds in keyCodesToStrings, and ReadFields does
  // not read it back.
  return nrbf::ObjectBuilder("HeroInputOption")
      .Add("keyboardKeyCode", nrbf::MakeEnum("KeyCode", option.keyboardKeyCode))
      .Add("keyCodesToStrings", EmptyKeyCodeDictionary())
      .Add("gamepadButtonString", option.gamepadButtonString)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, HeroInputOption& option) {
  if (const engine::nrbf::Value* code = in.Find("keyboardKeyCode")) {
    const std::optional<int64_t> number = engine::nrbf::EnumValue(*code);
    // A member that is missing or does not hold an enum number leaves the key code the option came
    // with, which is 0 for a fresh one.
    if (number) option.keyboardKeyCode = static_cast<int>(*number);
  }
  in.Read("gamepadButtonString", option.gamepadButtonString);
}

engine::nrbf::Value ToValue(const HeroInput& input) {
  namespace nrbf = engine::nrbf;
  nrbf::ObjectBuilder builder("HeroInput");
  for (const RecordField& field : kRecordFields) {
    const HeroInputOption* option = input.Binding(field.action);
    if (option) {
      builder.Add(field.name, ToValue(*option));
    } else {
      // An unset binding still gets its member. The class has to be named here because a null
      // value carries no type of its own.
      builder.Add(field.name,
                  nrbf::MemberType::Class("HeroInputOption", std::string(nrbf::kGameLibrary)),
                  nrbf::Value::Null());
    }
  }
  return builder
      .Add("playerInputType",
           nrbf::MakeEnum("LocalCoopSetupInputType", static_cast<int32_t>(input.playerInputType)))
      .Add("invertDPadXAxis", input.invertDPadXAxis)
      .Add("invertDPadYAxis", input.invertDPadYAxis)
      .Add("invertThumbstickXAxis", input.invertThumbstickXAxis)
      .Add("invertThumbstickYAxis", input.invertThumbstickYAxis)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, HeroInput& input) {
  for (const RecordField& field : kRecordFields) {
    const engine::nrbf::Value* value = in.Find(field.name);
    // A missing or null member is skipped, so reading never clears a binding that the input
    // already had.
    if (!value || value->IsNull()) continue;
    // A new option on each pass makes fields that the record lacks fall back to the defaults
    // instead of keeping those of the binding read before.
    HeroInputOption option;
    // The lambda's parameter types select the HeroInputOption overload of ReadFields.
    in.ReadRecord(field.name, option,
                  [](engine::nrbf::FieldReader& r, HeroInputOption& o) { ReadFields(r, o); });
    *input.BindingField(field.action) = option;
  }
  in.Read("playerInputType", input.playerInputType)
      .Read("invertDPadXAxis", input.invertDPadXAxis)
      .Read("invertDPadYAxis", input.invertDPadYAxis)
      .Read("invertThumbstickXAxis", input.invertThumbstickXAxis)
      .Read("invertThumbstickYAxis", input.invertThumbstickYAxis);
}

}  // namespace game
