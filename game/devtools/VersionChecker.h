#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The build's version number and its suffix, shown joined ("303b").
class VersionChecker : public engine::Behaviour {
  ENGINE_COMPONENT(VersionChecker)

 public:
  int thisVersion = 0;
  std::string subPoint;
  // The build's date as shown in the menu's About text.
  std::string dateText;
};

}  // namespace game
