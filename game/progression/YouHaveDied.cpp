#include "game/progression/YouHaveDied.h"

#include "engine/core/Log.h"

namespace game {

int YouHaveDied::timesShown = 0;

void YouHaveDied::Show() {
  ++timesShown;
  engine::Log("YouHaveDied.Show");
}

}  // namespace game
