#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

// One line of the combat log.
class CombatLogEvent {
 public:
  // The line, with inline colour tags.
  std::string description;
  // Run time of the line, seconds.
  float time = 0.0f;
  // Set by weapons, to merge repeated hits into one line.
  std::string weaponName;
  std::string victimName;
  int damageDealt = 0;
  // The icon in front of the line; the other two are always empty.
  std::optional<engine::Sprite> texture1;
  std::optional<engine::Sprite> texture2;
  std::optional<engine::Sprite> texture3;
};

}  // namespace game
