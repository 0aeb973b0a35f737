#pragma once

namespace game {

// The co-op set-up dialogue's step. There is no 4; PlayerMapButtons and PlayerColumns are
// never entered: a co-op record is complete without asking for buttons.
enum class LocalCoopSetupStep {
  HowManyPlayers = 1,
  PlayerEnterName = 2,
  PlayerChooseInputType = 3,
  PlayerMapButtons = 5,
  LoadingDungeon = 6,
  PlayerColumns = 7,
};

}  // namespace game
