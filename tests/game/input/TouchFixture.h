#pragma once

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "game/core/hero/Hero.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// The game scene in the town, with the touch controls switched on by a first touch that has
// already ended. Touch positions are given as fractions of the 1280 x 720 screen, from the
// bottom left.
class TouchTest : public GameSceneTest {
 protected:
  static constexpr float kW = 1280.0f;
  static constexpr float kH = 720.0f;

  game::Hero& StartTouchPlay() {
    StartGameScene();
    BuildTheTown();
    // Past the town's fade-in, when the menu may open.
    harness().StepSeconds(1.0f);
    // A tap in the movement half switches the touch layer on.
    Touch(99, engine::TouchPhase::Began, {0.3f, 0.5f});
    harness().Step(1);
    Touch(99, engine::TouchPhase::Ended, {0.3f, 0.5f});
    harness().Step(2);
    return *Hero1();
  }

  void Touch(int finger, engine::TouchPhase phase, engine::Vector2 fraction) {
    harness().engine().input().SubmitTouch(finger, phase, {fraction.x * kW, fraction.y * kH});
  }

  game::MobileButtonArea& Buttons() { return *Hero1()->mobileButtonArea; }
  game::MobileMovementArea& Moves() { return *Hero1()->mobileMovementArea; }
};

}  // namespace gametest
