#pragma once

namespace game {

// What one row of a player column lets its player choose.
enum class PlayerColumnOptionType {
  Name = 1,
  Color = 2,
  Gender = 3,
  Skin = 4,
  Ready = 5,
};

}  // namespace game
