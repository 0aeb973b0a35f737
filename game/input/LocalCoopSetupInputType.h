#pragma once

namespace game {

// How one player of a co-op game plays.
enum class LocalCoopSetupInputType {
  Keyboard = 1,
  PlayStation = 2,
  Xbox = 3,
  WiiU = 4,
};

}  // namespace game
