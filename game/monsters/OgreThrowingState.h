/*
 * The phases of an ogre's throw, in the order they run.
 */
#pragma once

namespace game {

enum class OgreThrowingState {
  WindingUp = 1,
  Releasing = 2,
};

}  // namespace game
