/*
 * Covers how player one's input type and pad are chosen while the game runs. Each test plugs in
 * its virtual pads first, then starts the town, and afterwards changes pad input, the record or a
 * preference and steps the game to see the choice made again. The type lives in the scene's record
 * and the device on the hero, so the tests check them separately: a hero can hold a pad while the
 * keyboard still plays.
 */
#include "game/input/HeroInputAxisHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlType.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/PrefKeys.h"
#include "game/input/InputDeviceReassigner.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/input/Vibrator.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::InputControlType;
using engine::testing::VirtualPad;
using Type = game::LocalCoopSetupInputType;

constexpr int kRightKey = 100;  // D

class HeroInputAxisHelperTest : public gametest::GameSceneTest {
 protected:
  // Pads meant to be found at start must be created before this call. The half second lets the
  // hero settle before positions are compared.
  game::Hero& StartInTheTown() {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(0.5f);
    return *Hero1();
  }
  static Type PlayerOneType() { return SceneRecord().playerInputTypes[0]; }
  static float X(const game::Hero& hero) { return hero.transform()->position().x; }
};

TEST_F(HeroInputAxisHelperTest, APadPluggedInBeforeStartPlaysOnceUsedAndTheKeyboardTakesOver) {
  VirtualPad pad(harness().engine(), "Pad");
  game::Hero& hero = StartInTheTown();
  EXPECT_EQ(hero.inputDevice.get(), pad.device()) << "the one pad is adopted";
  EXPECT_EQ(PlayerOneType(), Type::Keyboard) << "untouched, the keyboard still plays";

  float before = X(hero);
  pad.SetLeftStick({1.0f, 0.0f});
  harness().StepSeconds(0.5f);
  EXPECT_EQ(PlayerOneType(), Type::Xbox);
  EXPECT_GT(X(hero), before + 1.0f) << "the stick walks";
  pad.SetLeftStick({0.0f, 0.0f});
  // Baselines, so that the checks below count just one more jump and one more attack from the two
  // presses.
  const int jumps = hero.stats->jumps;
  const int attacks = hero.stats->attacksPerformed;
  pad.Press(InputControlType::Action1);
  harness().Step(2);
  pad.Release(InputControlType::Action1);
  harness().StepSeconds(1.0f);
  pad.Press(InputControlType::Action3);
  harness().Step(2);
  pad.Release(InputControlType::Action3);
  harness().Step(2);
  EXPECT_EQ(hero.stats->jumps, jumps + 1);
  EXPECT_EQ(hero.stats->attacksPerformed, attacks + 1);

  // A key does nothing while the pad plays ...
  harness().KeyDown(kRightKey);
  // This position serves both checks below. The key stays down throughout, so within 0.05 of it
  // shows the key ignored, and more than 1 past it shows the same held key taking over without a
  // new press.
  before = X(hero);
  harness().StepSeconds(0.3f);
  EXPECT_NEAR(X(hero), before, 0.05f);
  // ... and walks once the pad is gone.
  pad.Detach();
  harness().StepSeconds(0.5f);
  EXPECT_EQ(hero.inputDevice.get(), nullptr);
  EXPECT_EQ(PlayerOneType(), Type::Keyboard);
  EXPECT_GT(X(hero), before + 1.0f);
  harness().KeyUp(kRightKey);
}

TEST_F(HeroInputAxisHelperTest, APadWithoutButtonsIsNeverAdoptedAndAPadPlayerWithoutOneTypes) {
  // The list limits this device to two stick axes, leaving it without a button.
  VirtualPad wheel(harness().engine(), "Steering wheel",
                   {InputControlType::LeftStickX, InputControlType::LeftStickY});
  game::Hero& hero = StartInTheTown();
  EXPECT_EQ(hero.inputDevice.get(), nullptr);

  // Written straight into the record, so the next step has to correct it.
  SceneRecord().playerInputTypes[0] = Type::PlayStation;
  harness().Step(1);
  EXPECT_EQ(PlayerOneType(), Type::Keyboard) << "no usable pad: the keyboard";

  // With automatic selection off the player's choice stands.
  engine::PlayerPrefs::SetInt(game::PrefKeys::AutomaticallySelectControllerIfDetected.key, -1);
  SceneRecord().playerInputTypes[0] = Type::PlayStation;
  harness().Step(1);
  EXPECT_EQ(PlayerOneType(), Type::PlayStation);
}

TEST_F(HeroInputAxisHelperTest, TheSinglePlayerTakesThePadUsedLast) {
  VirtualPad first(harness().engine(), "First");
  VirtualPad second(harness().engine(), "Second");
  game::Hero& hero = StartInTheTown();
  // With neither pad touched, the one plugged in first is taken.
  EXPECT_EQ(hero.inputDevice.get(), first.device());
  second.Press(InputControlType::Action2);
  harness().Step(1);
  EXPECT_EQ(hero.inputDevice.get(), second.device());
  // Released before the other pad is pressed, so that just one pad is in use during the next step.
  second.Release(InputControlType::Action2);
  first.Press(InputControlType::DPadLeft);
  harness().Step(1);
  EXPECT_EQ(hero.inputDevice.get(), first.device());

  // A TV box plays with a pad whatever was chosen.
  engine::GameObject::Create("FireTv")->SetTag(game::tags::kIsAmazonFireTv);
  SceneRecord().playerInputTypes[0] = Type::Keyboard;
  harness().Step(1);
  EXPECT_EQ(PlayerOneType(), Type::Xbox);
}

}  // namespace
