#pragma once

namespace game {

enum class WeaponWheelMode {
  Normal = 1,
  Edit = 2,
};

}  // namespace game
