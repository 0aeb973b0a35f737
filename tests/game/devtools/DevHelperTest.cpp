/*
 * Checks that toggling the stored EnableXInput preference flips it between 0 and 1 and logs the
 * value it was set to, and that adding the component to an object logs a notice.
 */
#include "game/devtools/DevHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"

namespace {

TEST(DevHelperTest, TheXInputSwitchFlipsOneToZeroAndAnythingElseToOne) {
  engine::testing::Harness harness;
  struct Case {
    int stored;
    int want;
  };
  // The 5 stands for a value outside the switch's two positions: only a stored 1 becomes 0.
  for (const Case c : {Case{1, 0}, Case{0, 1}, Case{5, 1}}) {
    engine::PlayerPrefs::SetInt("EnableXInput", c.stored);
    game::DevHelper::ToggleXInputPlayerPref();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableXInput"), c.want) << c.stored;
  }
  EXPECT_TRUE(harness.LogContains("PlayerPref EnableXInput has been set to 0."));
  EXPECT_TRUE(harness.LogContains("PlayerPref EnableXInput has been set to 1."));
  engine::GameObject::Create("DevHelper")->AddComponent<game::DevHelper>();
  EXPECT_TRUE(harness.LogContains("NOTICE: DEV HELPER IS ENABLED!"));
}

}  // namespace
