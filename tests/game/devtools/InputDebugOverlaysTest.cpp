#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputControlType.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Resources.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/TemplatePaths.h"
#include "game/devtools/DevJoystickNamesOverlay.h"
#include "game/devtools/GamepadDebugOverlay.h"
#include "game/devtools/InputTester.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::InputControlType;

// The console's input overlays in the town, as a developer loads them.
class InputDebugOverlaysTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    overlay_ =
        engine::Instantiate(engine::Resources::TryLoad(game::templates::kControllerNameDebugger));
    harness().Step(2);
  }
  std::string Names() const { return overlay_->GetComponent<engine::ScreenText>()->text(); }
  std::string Joysticks() const {
    return overlay_->GetComponent<game::DevJoystickNamesOverlay>()->thisGuiText->text();
  }
  std::string Pad() const {
    return overlay_->GetComponent<game::GamepadDebugOverlay>()->text->text();
  }

  engine::GameObject* overlay_ = nullptr;
};

TEST_F(InputDebugOverlaysTest, TheOverlaysListThePadsAndWhatTheActivePadPresses) {
  // No pad: both counts are 0 and no names follow.
  EXPECT_EQ(Names(), "Controllers connected (0)");
  EXPECT_EQ(Joysticks(), "Total joysticks: 0.");
  EXPECT_EQ(Pad(), "Current device: ");

  engine::testing::VirtualPad one(harness().engine(), "Pad One");
  engine::testing::VirtualPad two(
      harness().engine(), "Pad Two",
      {InputControlType::DPadUp, InputControlType::Button3, InputControlType::Analog2});
  harness().Step(2);
  EXPECT_EQ(Names(), "Controllers connected (2):\nPad One\nPad Two");
  EXPECT_EQ(Joysticks(), "Total joysticks: 2.\nPad One\nPad Two");

  // The pad used last is the active one: its pressed buttons in list order, then the analog
  // controls it has.
  two.Press(InputControlType::Button3);
  two.Press(InputControlType::DPadUp);
  two.SetValue(InputControlType::Analog2, 0.5f);
  harness().Step(2);
  EXPECT_EQ(Pad(),
            "Current device: Pad Two\nButton DPadUp is pressed.\nButton Button3 is pressed.\n"
            "Analog Analog2 raw value: 0.500000");
  two.Release(InputControlType::DPadUp);
  harness().Step(2);
  EXPECT_EQ(Pad().find("DPadUp"), std::string::npos);
}

// P starts a five-second count of the frames with a key press: two keys in one frame count once.
TEST_F(InputDebugOverlaysTest, TheKeyMeterCountsFramesWithAPressOverFiveSeconds) {
  game::InputTester& meter = *overlay_->GetComponent<game::InputTester>();
  harness().TapKey('p');
  harness().Step(1);
  ASSERT_TRUE(meter.running);
  EXPECT_TRUE(harness().LogContains("START"));
  harness().KeyDown('a');
  harness().KeyDown('d');
  harness().Step(1);
  harness().KeyUp('a');
  harness().KeyUp('d');
  harness().Step(1);
  harness().TapKey('w');
  harness().Step(1);
  EXPECT_EQ(meter.keyPresses, 2);
  harness().StepSeconds(game::InputTester::kSeconds);
  EXPECT_FALSE(meter.running);
  EXPECT_TRUE(harness().LogContains("Finished! Average key presses per second: 0.4"));
}

}  // namespace
