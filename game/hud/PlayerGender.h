#pragma once

namespace game {

// A co-op player's chosen hero look.
enum class PlayerGender {
  Male = 1,
  Female = 2,
};

}  // namespace game
