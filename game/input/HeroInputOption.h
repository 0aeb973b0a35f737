#pragma once

#include <map>
#include <string>

#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

class Hero;

// One binding: a keyboard key and a gamepad button name.
class HeroInputOption {
 public:
  // Engine key code; 0 means unassigned.
  int keyboardKeyCode = 0;
  // Kept in the bindings file; nothing fills it.
  std::map<int, std::string> keyCodesToStrings;
  // "P" + player number + " " + button name; empty means unassigned.
  std::string gamepadButtonString;

  // The key or button as the hero's player sees it, in the words of the player's pad.
  std::string GetDisplayName(const Hero* hero) const;
};

engine::nrbf::Value ToValue(const HeroInputOption& option);
void ReadFields(engine::nrbf::FieldReader& in, HeroInputOption& option);

}  // namespace game
