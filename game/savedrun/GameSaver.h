#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Saves and restores the run.
class GameSaver : public engine::Behaviour {
  ENGINE_COMPONENT(GameSaver)

 public:
  // The persistent data folder, home of every save file: the engine's data folder setting
  // when one is given (the --data switch, tests), else the user's data folder.
  static std::string GetSavePath();
};

}  // namespace game
