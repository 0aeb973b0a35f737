/*
 * Tells single-player games from local co-op; zero is neither mode.
 */
#pragma once

namespace game {

enum class GameMode {
  Singleplayer = 1,
  LocalCoop = 2,
};

}  // namespace game
