#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// One line of the old keyboard title menu; its object carries the line's screen text.
class MenuOption : public engine::Behaviour {
  ENGINE_COMPONENT(MenuOption)

 public:
  std::string normalText;
  int numberInArray = 0;
};

}  // namespace game
