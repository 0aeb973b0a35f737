/*
 * Fixed numbers for the controller kinds, with Null as zero.
 */
#pragma once

namespace game {

enum class WiiUControllerType {
  Null = 0,
  GamePad = 1,
  ClassicController = 2,
  ProController = 3,
};

}  // namespace game
