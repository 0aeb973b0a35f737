/*
 * Works as two states inside Update: idle until P goes down, then counting until endTime, when it
 * logs the rate and falls idle again.
 */
#include "game/devtools/InputTester.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

void InputTester::Update() {
  if (!running) {
    if (!engine::Input::GetKeyDown('p')) return;
    engine::Log("START");
    keyPresses = 0;
    startTime = engine::Time::time();
    endTime = startTime + kSeconds;
    running = true;
    // Returning here keeps the starting P press out of the count.
    return;
  }
  if (engine::Input::anyKeyDown()) keyPresses += 1;
  if (engine::Time::time() < endTime) return;
  running = false;
  engine::Log("Finished! Average key presses per second: " +
              std::to_string(static_cast<float>(keyPresses) / kSeconds));
}

}  // namespace game
