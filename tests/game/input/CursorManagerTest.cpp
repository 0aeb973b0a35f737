#include "game/input/CursorManager.h"

#include <gtest/gtest.h>

#include "engine/device/Cursor.h"
#include "game/core/saves/SettingsManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::Cursor;
using engine::CursorLockMode;

class CursorManagerTest : public gametest::GameSceneTest {};

// The cursor is confined only when both the caller and the setting want it; it is hidden
// whenever the setting is on, so opening the menu frees it without showing it.
TEST_F(CursorManagerTest, TheLockFollowsTheCallAndTheSetting) {
  struct Case {
    bool setting;
    bool lockCursor;
    CursorLockMode lock;
    bool visible;
  };
  const Case cases[] = {
      {true, true, CursorLockMode::Confined, false},
      {true, false, CursorLockMode::None, false},
      {false, true, CursorLockMode::None, true},
      {false, false, CursorLockMode::None, true},
  };
  StartGameScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("setting ") + (c.setting ? "on" : "off") + ", asked " +
                 (c.lockCursor ? "to lock" : "to free"));
    game::SettingsManager::Global->savedSettings.lockCursorToWindow = c.setting;
    game::CursorManager::LockCursorToWindow(c.lockCursor);
    EXPECT_EQ(Cursor::lockState(), c.lock);
    EXPECT_EQ(Cursor::visible(), c.visible);
  }
}

TEST_F(CursorManagerTest, WithoutASettingsServiceTheSettingIsOn) {
  harness().engine().scenes().Register("Bare", [] {});
  harness().StartScene("Bare");
  ASSERT_FALSE(game::SettingsManager::Global);
  game::CursorManager::LockCursorToWindow(true);
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);
  EXPECT_FALSE(Cursor::visible());
}

}  // namespace
