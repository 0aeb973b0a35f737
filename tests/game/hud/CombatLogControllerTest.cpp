/*
 * Checks when the combat log is visible in the game scene while Tab is pressed and released.
 * Holding the key shows the log and letting go hides it, but an open weapon wheel prevents it from
 * opening. The wheel is opened by hand here, with its own component disabled, so that its state
 * stays as the test sets it.
 */
#include "game/hud/CombatLogController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/items/WeaponWheel.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class CombatLogControllerTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step(1);
  }
  static bool LogShown() { return UI()->combatLog->gameObject()->activeSelf(); }
};

TEST_F(CombatLogControllerTest, TheLogIsShownWhileItsActionIsHeldAndHiddenOnRelease) {
  ASSERT_FALSE(LogShown());
  harness().KeyDown(engine::KeyCode::Tab);
  harness().Step(2);
  EXPECT_TRUE(LogShown());
  harness().KeyUp(engine::KeyCode::Tab);
  harness().Step(1);
  EXPECT_FALSE(LogShown());
}

TEST_F(CombatLogControllerTest, AnOpenWheelKeepsTheLogShutButNeverHoldsItOpen) {
  // The wheel held shown, its own step off so that nothing closes it.
  UI()->weaponWheel->SetEnabled(false);
  engine::GameObject* wheel = UI()->weaponWheel->wheelObject.get();
  wheel->SetActive(true);
  harness().KeyDown(engine::KeyCode::Tab);
  harness().Step(2);
  EXPECT_FALSE(LogShown());
  harness().KeyUp(engine::KeyCode::Tab);
  harness().Step(1);

  // The second half reverses the order: the log is opened first and the wheel afterwards, so the
  // release has to close the log even while the wheel is up.
  wheel->SetActive(false);
  harness().KeyDown(engine::KeyCode::Tab);
  harness().Step(1);
  ASSERT_TRUE(LogShown());
  wheel->SetActive(true);
  harness().KeyUp(engine::KeyCode::Tab);
  harness().Step(1);
  EXPECT_FALSE(LogShown()) << "releasing hides it, wheel or not";
}

}  // namespace
