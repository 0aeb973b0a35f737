#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The developer console of typed commands.
class DevConsole : public engine::Behaviour {
  ENGINE_COMPONENT(DevConsole)

 public:
  // Shown from the first command on, until the game scene reloads: the run counts as played
  // with cheats.
  engine::Ref<engine::GameObject> cheatLines;
  // Every spawned monster that may be elite becomes one.
  bool forceElites = false;
  // Every spawned monster gets nine times its health.
  bool tankyMonsters = false;
  // 1 or more: the monster count of every room that scales with its number.
  int monstersToSpawn = 0;
  // Every room that allows shrines gets both of them.
  bool forceShrines = false;
  // Closed 1, opening 2, open 3, closing 4.
  int state = 1;

  bool IsOpen() const { return state == 2 || state == 3; }
  // Starts closing the console.
  void HideConsole() { state = 4; }
};

}  // namespace game
