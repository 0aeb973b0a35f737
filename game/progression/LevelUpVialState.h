/*
 * Stages of a vial's drink, from waiting to the third sip.
 */
#pragma once

namespace game {

enum class LevelUpVialState {
  Idle = 1,
  Uncorking = 2,
  LiningUpStraw = 3,
  InsertingStraw = 4,
  Drinking1 = 5,
  Drinking2 = 6,
  Drinking3 = 7,
};

}  // namespace game
