/*
 * Builds a HeroInput from a flat list of values and stores it in heroInput. The list is read by
 * position with a running index, so its order is the format: a key and a pad name for each action,
 * then the input type and four inversion flags. The readers replace a missing or mistyped value
 * with a default, so a bad list still gives a full record.
 */
#include "game/input/HeroInputBuilder.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// The bindings in the file's field order.
constexpr std::array<MimAction, 17> kFieldOrder{
    MimAction::MoveUp,     MimAction::MoveDown,       MimAction::MoveLeft,
    MimAction::MoveRight,  MimAction::Jump,           MimAction::Attack,
    MimAction::Interact,   MimAction::ShieldBlock,    MimAction::PrevItem,
    MimAction::NextItem,   MimAction::ShowInventory,  MimAction::CombatLog,
    MimAction::DevConsole, MimAction::Confirm,        MimAction::GoBack,
    MimAction::Pause,      MimAction::ShowWeaponWheel};

// Null past the end, which the three readers below turn into 0, false or an empty string.
const engine::nrbf::Value* At(const std::vector<engine::nrbf::Value>& values, size_t i) {
  return i < values.size() ? &values[i] : nullptr;
}

int32_t IntAt(const std::vector<engine::nrbf::Value>& values, size_t i) {
  const engine::nrbf::Value* v = At(values, i);
  const std::optional<int32_t> n = v ? v->As<int32_t>() : std::nullopt;
  return n.value_or(0);
}

bool BoolAt(const std::vector<engine::nrbf::Value>& values, size_t i) {
  const engine::nrbf::Value* v = At(values, i);
  const std::optional<bool> b = v ? v->As<bool>() : std::nullopt;
  return b.value_or(false);
}

std::string TextAt(const std::vector<engine::nrbf::Value>& values, size_t i) {
  const engine::nrbf::Value* v = At(values, i);
  const std::string* text = v ? v->AsString() : nullptr;
  return text ? *text : std::string();
}

}  // namespace

void HeroInputBuilder::CreateNewHeroInput(const std::vector<engine::nrbf::Value>& values) {
  // A wrong count is only logged. A short list leaves the rest at defaults, and surplus values are
  // ignored.
  if (values.size() != kValueCount) {
    engine::LogWarning("HeroInput import gave " + std::to_string(values.size()) + " values, not " +
                       std::to_string(kValueCount));
  }
  HeroInput made;
  size_t i = 0;
  for (MimAction action : kFieldOrder) {
    HeroInputOption option;
    // Key first, then pad name, in separate statements so the index moves in that order. Jump is
    // the fifth action, so it takes values 8 and 9.
    option.keyboardKeyCode = IntAt(values, i++);
    option.gamepadButtonString = TextAt(values, i++);
    *made.BindingField(action) = option;
  }
  // The 17 pairs use indexes 0 to 33, so the type is at 34 and the flags at 35 to 38.
  made.playerInputType = static_cast<LocalCoopSetupInputType>(IntAt(values, i++));
  made.invertDPadXAxis = BoolAt(values, i++);
  made.invertDPadYAxis = BoolAt(values, i++);
  made.invertThumbstickXAxis = BoolAt(values, i++);
  made.invertThumbstickYAxis = BoolAt(values, i++);
  heroInput = made;
  engine::Log("Created new HeroInput.");
}

}  // namespace game
