#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GameInfo;
class MyUI;

// Turns the record that the co-op set-up leaves on "/NewGameInfo" into heroes 2 to N, each
// with its HUD, name label and player column, before the first frame.
class GameModeInitialiser : public engine::Behaviour {
  ENGINE_COMPONENT(GameModeInitialiser)

 public:
  // A local co-op game seats at most this many players.
  static constexpr int kMaxPlayers = 4;

  void Start() override;

  // The number of players the kept record can seat: its totalPlayers, held to kMaxPlayers
  // and to the entries its player lists really hold. Each cut is logged.
  static int PlayersTheRecordCanSeat(const GameInfo& record);
};

}  // namespace game
