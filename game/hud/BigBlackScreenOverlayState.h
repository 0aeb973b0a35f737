/*
 * The two directions of the black fade, numbered from 1.
 */
#pragma once

namespace game {

enum class BigBlackScreenOverlayState {
  HidingOverlay = 1,
  ShowingOverlay = 2,
};

}  // namespace game
