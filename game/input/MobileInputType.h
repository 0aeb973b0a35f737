#pragma once

namespace game {

// How a mobile player currently steers.
enum class MobileInputType {
  None = 0,
  Touch = 1,
  Controller = 2,
  Keyboard = 3,
};

}  // namespace game
