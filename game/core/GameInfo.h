#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GameMode.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/WiiUControllerType.h"

namespace game {

class Hero;
class LocalCoopSetupJoystickKeycodes;

// The record of the game being played: its mode, its heroes in creation order, and the
// per-player names, input types and gamepads. In co-op, heroes[i] and the entries [i] of the
// player lists belong to player number i + 1. The co-op set-up leaves a copy on the kept
// object "/NewGameInfo".
class GameInfo : public engine::Behaviour {
  ENGINE_COMPONENT(GameInfo)

 public:
  static engine::Ref<GameInfo> global;

  GameMode gameMode = GameMode::Singleplayer;
  int totalPlayers = 0;
  // heroes[0] is "/Hero"; nothing is ever removed.
  std::vector<engine::Ref<Hero>> heroes;
  std::vector<std::string> playerNames;
  std::vector<LocalCoopSetupInputType> playerInputTypes;
  // Shared with the set-up scene's list and the "/NewGameInfo" record.
  std::vector<std::shared_ptr<LocalCoopSetupJoystickKeycodes>> playerJoystickKeycodes;
  std::vector<WiiUControllerType> wiiUControllerTypes;
  std::vector<int> wiiUClassicControllerIndexes;
  std::vector<int> wiiUProControllerIndexes;
  // Special room sequences finished in this run.
  std::vector<std::string> roomSequencesCompleted;
  // Set until the record's next per-frame step; the action model answers no presses meanwhile.
  bool inputWasResetThisFrame = false;

  static bool NewGameInfoIsLocalCoop();
  const std::vector<LocalCoopSetupInputType>& PlayerInputTypes() const { return playerInputTypes; }

  // So that the press that closed a menu or prompt does not act again elsewhere.
  void ResetInputForThisFrame();
  void ExecuteHealthOnKillForAllHeroes();
  // Dead heroes count: they lie at 0 health.
  bool SomeoneIsInjured() const;

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
