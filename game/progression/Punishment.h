#pragma once

#include <string>

#include "game/progression/PunishmentType.h"

namespace game {

// One entry of the Punisher's list: which punishment, and whether the player chose it.
class Punishment {
 public:
  PunishmentType type{};
  bool isEnabled = false;
  // Never shown.
  std::string description;
  // The preference key of the choice, and the string ID of its menu row.
  std::string prefName;
};

}  // namespace game
