#include "game/input/HeroInput.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputControlType.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/FileLoader.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/SaveLoad.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::HeroInput;
using game::MimAction;

class HeroInputTest : public gametest::GameSceneTest {
 protected:
  game::Hero& StartHero() {
    StartGameScene();
    harness().Step(1);
    return *Hero1();
  }
};

struct BindingCase {
  MimAction action;
  int key;
  std::string pad;
};

TEST_F(HeroInputTest, PlayerOneGetsTheDefaultTable) {
  game::Hero& hero = StartHero();
  const BindingCase cases[] = {
      {MimAction::MoveUp, 119, "P1 D-Pad Up"},
      {MimAction::MoveRight, 100, "P1 D-Pad Right"},
      {MimAction::Jump, 32, "P1 A / Cross"},
      {MimAction::Attack, 276, "P1 X / Square"},
      {MimAction::ShieldBlock, 275, "P1 Right Trigger / R2"},
      {MimAction::ShowInventory, 105, "P1 Back / Select"},
      {MimAction::DevConsole, 96, ""},
      // Return and keypad Enter raise 10.
      {MimAction::Confirm, 10, "P1 A / Cross"},
      {MimAction::Pause, 27, "P1 Start"},
      {MimAction::ShowWeaponWheel, 304, "P1 B / Circle"},
  };
  for (const BindingCase& c : cases) {
    const game::HeroInputOption* binding = hero.input.Binding(c.action);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->keyboardKeyCode, c.key) << static_cast<int>(c.action);
    EXPECT_EQ(binding->gamepadButtonString, c.pad) << static_cast<int>(c.action);
  }
}

TEST_F(HeroInputTest, KeyboardCoopPlayersGetTheirOwnPadPrefix) {
  game::Hero& hero = StartHero();
  hero.player.number = 3;
  hero.input.Init(&hero, true);
  EXPECT_EQ(hero.input.jump->gamepadButtonString, "P3 A / Cross");
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  EXPECT_EQ(hero.input.devConsole->gamepadButtonString, "");
}

TEST_F(HeroInputTest, RebindingIsSavedAndLoadedThroughTheFile) {
  game::Hero& hero = StartHero();
  hero.input.jump->keyboardKeyCode = 119;
  hero.input.attack->gamepadButtonString = "P1 Left Bumper / L1";
  hero.input.invertThumbstickXAxis = true;
  ASSERT_TRUE(HeroInput::SaveInputToFile(&hero));
  EXPECT_TRUE(harness().LogContains("/HeroInput_Player1.curgen.ashcrondel saved successfully"));

  hero.input.Init(&hero, true);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 119);
  EXPECT_EQ(hero.input.attack->gamepadButtonString, "P1 Left Bumper / L1");
  EXPECT_TRUE(hero.input.invertThumbstickXAxis);
  EXPECT_EQ(hero.input.confirm->keyboardKeyCode, 10);
}

TEST_F(HeroInputTest, FileWithoutAJumpPadNameGivesTheDefaults) {
  game::Hero& hero = StartHero();
  hero.input.jump->gamepadButtonString.clear();
  hero.input.jump->keyboardKeyCode = 119;
  ASSERT_TRUE(HeroInput::SaveInputToFile(&hero));
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  EXPECT_EQ(hero.input.jump->gamepadButtonString, "P1 A / Cross");
}

TEST_F(HeroInputTest, AFileOfAnotherClassGivesTheDefaultsWithAWarning) {
  game::Hero& hero = StartHero();
  ASSERT_TRUE(game::SaveLoad::SaveFile(HeroInput::FilePath(1),
                                       engine::nrbf::ObjectBuilder("Nonsense").Build()));
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  EXPECT_TRUE(harness().LogContains("HeroInput file rejected, using the default bindings"));
}

TEST_F(HeroInputTest, SecondAttackInsideTheRateLimitIsIgnored) {
  game::Hero& hero = StartHero();
  const int attackKey = hero.input.attack->keyboardKeyCode;
  harness().StepSeconds(1.0f);
  harness().KeyDown(attackKey);
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  // The same frame asks again: the stamp is already set.
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  harness().KeyUp(attackKey);
  harness().Step(1);
  harness().KeyDown(attackKey);
  harness().Step(1);
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  harness().KeyUp(attackKey);
  harness().StepSeconds(hero.attackRateLimit + 0.1f);
  harness().KeyDown(attackKey);
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Attack, &hero));
}

class HeroPadTest : public HeroInputTest {
 protected:
  game::Hero& StartPadHero(engine::testing::VirtualPad& pad) {
    game::Hero& hero = StartHero();
    SceneRecord().playerInputTypes.assign(1, game::LocalCoopSetupInputType::Xbox);
    hero.inputDevice = pad.device();
    return hero;
  }
};

TEST_F(HeroPadTest, PadButtonsAnswerTheirActionsAndTheResetSwallowsThem) {
  engine::testing::VirtualPad pad(harness().engine());
  game::Hero& hero = StartPadHero(pad);
  pad.Press(engine::InputControlType::Action1);
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Jump, &hero));
  EXPECT_TRUE(HeroInput::GetAction(MimAction::Confirm, &hero));
  EXPECT_TRUE(HeroInput::AnyActionDown(&hero, false));
  // A keyboard key does not answer a pad player.
  harness().KeyDown(32);
  harness().Step(1);
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Jump, &hero));

  pad.Release(engine::InputControlType::Action1);
  harness().Step(1);
  pad.Press(engine::InputControlType::Action1);
  harness().Step(1);
  SceneRecord().ResetInputForThisFrame();
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Jump, &hero));
  EXPECT_FALSE(HeroInput::AnyActionDown(&hero, false));
}

TEST_F(HeroPadTest, TheStickMovesPastItsThresholdAndInvertsWithItsFlag) {
  engine::testing::VirtualPad pad(harness().engine());
  game::Hero& hero = StartPadHero(pad);
  pad.SetLeftStick({0.4f, 0.0f});
  harness().Step(1);
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveRight, &hero));
  pad.SetLeftStick({0.6f, 0.0f});
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetAction(MimAction::MoveRight, &hero));
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  hero.input.invertThumbstickXAxis = true;
  EXPECT_TRUE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveRight, &hero));
}

TEST_F(HeroPadTest, BackFallsToViewAndAnotherPlayersPrefixNeverMatches) {
  engine::testing::VirtualPad pad(
      harness().engine(), "View pad",
      {engine::InputControlType::Action1, engine::InputControlType::View});
  game::Hero& hero = StartPadHero(pad);
  pad.Press(engine::InputControlType::View);
  pad.Press(engine::InputControlType::Action1);
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetButton("P1 Back / Select", &hero));
  EXPECT_FALSE(HeroInput::GetButton("P1 Start", &hero));
  EXPECT_FALSE(HeroInput::GetButton("P2 A / Cross", &hero));
  hero.inputDevice = nullptr;
  EXPECT_FALSE(HeroInput::GetButton("P1 A / Cross", &hero));
}

}  // namespace
