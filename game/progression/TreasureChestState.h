/*
 * Names the four states of a treasure chest, numbered from 1.
 */
#pragma once

namespace game {

enum class TreasureChestState {
  Closed = 1,
  Opening = 2,
  Open = 3,
  Closing = 4,
};

}  // namespace game
