/*
 * Runs HeroInput inside a live game scene and checks the binding table, its save file and the
 * static queries for keyboard, pad and touch players. Tests get the hero from StartHero or
 * StartPadHero, change the input record, device or touch flags in place, and then ask the queries.
 * Key and pad events are followed by a Step before a query reads them, while changes to the record
 * or the touch flags are asked about at once. The last tests cover building a record from a plain
 * value list and the names shown for a binding.
 */
#include "game/input/HeroInput.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputControlType.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInputBuilder.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::HeroInput;
using game::MimAction;

class HeroInputTest : public gametest::GameSceneTest {
 protected:
  // Runs one frame after the scene starts, then hands out player 1's hero by reference. The test
  // changes that live object, not a copy, so the static queries see the changes.
  game::Hero& StartHero() {
    StartGameScene();
    harness().Step(1);
    return *Hero1();
  }
};

// One expected row of the default table. The pad name carries its player prefix, and an empty one
// means that the action has no pad control.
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
    // Ends the test here when an action has no binding, since the next two lines dereference the
    // pointer.
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->keyboardKeyCode, c.key) << static_cast<int>(c.action);
    EXPECT_EQ(binding->gamepadButtonString, c.pad) << static_cast<int>(c.action);
  }
}

TEST_F(HeroInputTest, KeyboardCoopPlayersGetTheirOwnPadPrefix) {
  game::Hero& hero = StartHero();
  // Init takes the prefix from the hero's player number, so the number has to change before the
  // call: 3 turns "P1 A / Cross" into "P3 A / Cross".
  hero.player.number = 3;
  // With true as its second argument Init fills in the defaults; with false it goes to the
  // player's file first.
  hero.input.Init(&hero, true);
  EXPECT_EQ(hero.input.jump->gamepadButtonString, "P3 A / Cross");
  // Only pad names depend on the player. The key code is the same 32 that player 1 has.
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  // An action without a pad control keeps an empty name and does not become a bare "P3 ".
  EXPECT_EQ(hero.input.devConsole->gamepadButtonString, "");
}

TEST_F(HeroInputTest, RebindingIsSavedAndLoadedThroughTheFile) {
  game::Hero& hero = StartHero();
  // 119 is also the default key of MoveUp, so jump now shares it. The file must still give jump
  // its 119 back.
  hero.input.jump->keyboardKeyCode = 119;
  hero.input.attack->gamepadButtonString = "P1 Left Bumper / L1";
  hero.input.invertThumbstickXAxis = true;
  ASSERT_TRUE(HeroInput::SaveInputToFile(&hero));
  EXPECT_TRUE(harness().LogContains("/HeroInput_Player1.curgen.ashcrondel saved successfully"));

  // Puts the defaults back in memory and leaves the file alone. Without this step the 119 read
  // further down could simply be the value left in the record, and the load would prove nothing.
  hero.input.Init(&hero, true);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 119);
  EXPECT_EQ(hero.input.attack->gamepadButtonString, "P1 Left Bumper / L1");
  EXPECT_TRUE(hero.input.invertThumbstickXAxis);
  // A binding that was not changed makes the trip through the file as well.
  EXPECT_EQ(hero.input.confirm->keyboardKeyCode, 10);
}

TEST_F(HeroInputTest, FileWithoutAJumpPadNameGivesTheDefaults) {
  game::Hero& hero = StartHero();
  // The save accepts an empty jump pad name; it is the load that turns to the defaults. The key is
  // changed as well, to show that the saved 119 is dropped too and that Init does more than fill
  // in the missing name.
  hero.input.jump->gamepadButtonString.clear();
  hero.input.jump->keyboardKeyCode = 119;
  ASSERT_TRUE(HeroInput::SaveInputToFile(&hero));
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  EXPECT_EQ(hero.input.jump->gamepadButtonString, "P1 A / Cross");
}

TEST_F(HeroInputTest, AFileOfAnotherClassGivesTheDefaultsWithAWarning) {
  game::Hero& hero = StartHero();
  // Writes a well-formed record of another class to player 1's own path, so Init finds a readable
  // file and has to refuse it by what it holds. The refusal shows as default bindings plus a log
  // line, not as a failure.
  ASSERT_TRUE(game::SaveLoad::SaveFile(HeroInput::FilePath(1),
                                       engine::nrbf::ObjectBuilder("Nonsense").Build()));
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 32);
  EXPECT_TRUE(harness().LogContains("HeroInput file rejected, using the default bindings"));
}

// The weapon in hand asks first each frame, so the tests read the press off its stamp.
TEST_F(HeroInputTest, SecondAttackInsideTheRateLimitIsIgnored) {
  game::Hero& hero = StartHero();
  const int attackKey = hero.input.attack->keyboardKeyCode;
  // Lets a second pass between the start of the scene and the first press, so the rate limit is
  // measured from this press.
  harness().StepSeconds(1.0f);
  harness().KeyDown(attackKey);
  harness().Step(1);
  // Taken in the same frame as the press, because the stamp must equal the time of that frame
  // exactly.
  const float firstPress = engine::Time::time();
  EXPECT_FLOAT_EQ(hero.timeLastAttacked, firstPress);
  // Asking again in the same frame: the stamp is already set.
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  // Release and press each get their own frame. Without the frame between them the key would stay
  // held and no second press would exist for the limit to refuse.
  harness().KeyUp(attackKey);
  harness().Step(1);
  harness().KeyDown(attackKey);
  harness().Step(1);
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  EXPECT_FLOAT_EQ(hero.timeLastAttacked, firstPress) << "a press inside the limit stamps nothing";
  harness().KeyUp(attackKey);
  // Waits 0.1 seconds longer than the limit, so that rounding of the frame times cannot leave the
  // next press just inside it.
  harness().StepSeconds(hero.attackRateLimit + 0.1f);
  harness().KeyDown(attackKey);
  harness().Step(1);
  EXPECT_FLOAT_EQ(hero.timeLastAttacked, engine::Time::time());
}

class HeroPadTest : public HeroInputTest {
 protected:
  // Makes player 1 a pad player, which takes two settings: the input type in the scene's record
  // and the device on the hero. The type list is cut to one entry, index 0 for player 1. The
  // caller owns the pad.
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
  // Jump and Confirm are both bound to "P1 A / Cross" by default, so one press of Action1 answers
  // both.
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Jump, &hero));
  EXPECT_TRUE(HeroInput::GetAction(MimAction::Confirm, &hero));
  EXPECT_TRUE(HeroInput::AnyActionDown(&hero, false));
  // A keyboard key does not answer a pad player.
  harness().KeyDown(32);
  harness().Step(1);
  // Action1 is still held from the earlier frame and no longer counts as a new press, so only the
  // key could have made this true.
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Jump, &hero));

  // A release and a new press, a frame apart, give a press that would answer Jump. The false
  // results below therefore come from the reset alone.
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
  // 0.4 is not enough and 0.6 is, so the threshold lies between these two values.
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveRight, &hero));
  pad.SetLeftStick({0.6f, 0.0f});
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetAction(MimAction::MoveRight, &hero));
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  // The flag is read when the question is asked: the stick still stands at 0.6, no frame passes,
  // and right has become left.
  hero.input.invertThumbstickXAxis = true;
  EXPECT_TRUE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveRight, &hero));
}

TEST_F(HeroPadTest, BackFallsToViewAndAnotherPlayersPrefixNeverMatches) {
  // This pad has a View control and no Back control, so a true answer for "P1 Back / Select" can
  // only come from View.
  engine::testing::VirtualPad pad(
      harness().engine(), "View pad",
      {engine::InputControlType::Action1, engine::InputControlType::View});
  game::Hero& hero = StartPadHero(pad);
  pad.Press(engine::InputControlType::View);
  pad.Press(engine::InputControlType::Action1);
  harness().Step(1);
  EXPECT_TRUE(HeroInput::GetButton("P1 Back / Select", &hero));
  EXPECT_FALSE(HeroInput::GetButton("P1 Start", &hero));
  // Action1 is down and would match under "P1". The hero is player 1, so the "P2" prefix alone
  // makes this false.
  EXPECT_FALSE(HeroInput::GetButton("P2 A / Cross", &hero));
  hero.inputDevice = nullptr;
  // The button is still held on the pad, but a hero without a device gets no answer from it.
  EXPECT_FALSE(HeroInput::GetButton("P1 A / Cross", &hero));
}

TEST_F(HeroInputTest, TouchButtonsAnswerInPlaceOfTheKeysTheyCover) {
  game::Hero& hero = StartHero();
  // The two touch components sit on an object of their own, and the test sets their flags by hand.
  // Each question follows at once, in the same frame, so no real touch is involved.
  engine::GameObject* touch = engine::GameObject::Create("Touch");
  auto* buttons = touch->AddComponent<game::MobileButtonArea>();
  auto* moves = touch->AddComponent<game::MobileMovementArea>();
  hero.mobileButtonArea = buttons;
  hero.mobileMovementArea = moves;
  // Both keys are really down, which gives the false answers below their meaning: the touch flags
  // stand in front of a key that would have answered.
  harness().KeyDown(hero.input.jump->keyboardKeyCode);
  harness().KeyDown(hero.input.moveLeft->keyboardKeyCode);
  harness().Step(1);

  // Jump has a touch button: the key is not consulted.
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Jump, &hero));
  buttons->jumpDown = true;
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Jump, &hero));
  // MoveLeft pressed has none and reads the key; held reads the movement zone.
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::MoveLeft, &hero));
  EXPECT_FALSE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  moves->movingLeft = true;
  EXPECT_TRUE(HeroInput::GetAction(MimAction::MoveLeft, &hero));
  // Released this frame reads the touch flag too.
  buttons->shieldUp = true;
  EXPECT_TRUE(HeroInput::GetActionUp(MimAction::ShieldBlock, &hero));
}

TEST_F(HeroInputTest, TheTutorialsAttackStepLetsEveryPressThrough) {
  game::Hero& hero = StartHero();
  game::Tutorial* tutorial = UI()->tutorial.get();
  const int attackKey = hero.input.attack->keyboardKeyCode;
  harness().StepSeconds(1.0f);
  tutorial->BeginTutorial();
  harness().KeyDown(attackKey);
  harness().Step(1);
  // The press was already taken and stamped during the step, so in normal play both questions
  // would be refused by the rate limit. At position 3 both are answered, which shows that the
  // limit is skipped.
  tutorial->position = 3;
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  EXPECT_TRUE(HeroInput::GetActionDown(MimAction::Attack, &hero));
  // One position further the limit applies again to the same press in the same frame.
  tutorial->position = 4;
  EXPECT_FALSE(HeroInput::GetActionDown(MimAction::Attack, &hero));
}

TEST_F(HeroInputTest, TheImportBridgeBuildsARecordFromItsValuesInFieldOrder) {
  StartHero();
  auto* builder =
      engine::GameObject::Create("HeroInputBuilder")->AddComponent<game::HeroInputBuilder>();
  std::vector<engine::nrbf::Value> values;
  // Builds the 39 values in field order: 17 bindings of a key and a pad name make 34, then come
  // one input type and four flags. Binding i gets key 100 + i, so the last one, i = 16, is the 116
  // expected for showWeaponWheel.
  for (int i = 0; i < 17; ++i) {
    values.push_back(engine::nrbf::Value::Of(int32_t{100 + i}));
    values.push_back(engine::nrbf::Value::Of("P2 pad " + std::to_string(i)));
  }
  // The input type travels as a number, and 3 must come out as Xbox.
  values.push_back(engine::nrbf::Value::Of(int32_t{3}));
  // The values differ from one another so that flags stored in the wrong order would show: the
  // first is true, the second false and the last true.
  for (bool flag : {true, false, false, true}) values.push_back(engine::nrbf::Value::Of(flag));
  builder->CreateNewHeroInput(values);

  ASSERT_TRUE(builder->heroInput.has_value());
  // Refers to the record inside the builder's optional. The second import below replaces that
  // record, so the checks after it go through the builder again.
  const HeroInput& made = *builder->heroInput;
  EXPECT_EQ(made.moveUp->keyboardKeyCode, 100);
  EXPECT_EQ(made.block->gamepadButtonString, "P2 pad 7");
  EXPECT_EQ(made.showWeaponWheel->keyboardKeyCode, 116);
  EXPECT_EQ(made.playerInputType, game::LocalCoopSetupInputType::Xbox);
  EXPECT_TRUE(made.invertDPadXAxis);
  EXPECT_FALSE(made.invertDPadYAxis);
  EXPECT_TRUE(made.invertThumbstickYAxis);
  EXPECT_TRUE(harness().LogContains("Created new HeroInput."));

  // A short list fills what it has and leaves the rest empty.
  builder->CreateNewHeroInput({engine::nrbf::Value::Of(int32_t{32})});
  EXPECT_EQ(builder->heroInput->moveUp->keyboardKeyCode, 32);
  EXPECT_EQ(builder->heroInput->jump->keyboardKeyCode, 0);
  EXPECT_TRUE(harness().LogContains("HeroInput import gave 1 values, not 39"));
}

// One binding and the text expected for it. The input type decides whether the key or the pad name
// is shown, so the other of the two has no effect on the result.
struct DisplayCase {
  const char* name;
  game::LocalCoopSetupInputType type;
  int key;
  const char* pad;
  bool fireTv;
  std::string expected;
};

TEST_F(HeroInputTest, BindingsShowInTheWordsOfThePlayersPad) {
  game::Hero& hero = StartHero();
  using T = game::LocalCoopSetupInputType;
  // The "P1 " prefix is dropped and the input type picks a side of the slash: "P1 A / Cross" gives
  // "A" for Xbox and "Cross" for PlayStation. A name without a slash, such as "P1 Start", is shown
  // whole.
  const DisplayCase cases[] = {
      {"key", T::Keyboard, 101, "P1 A / Cross", false, "E"},
      {"named key", T::Keyboard, 32, "", false, "Space"},
      {"unnamed key code", T::Keyboard, 11, "", false, "11"},
      {"the confirm code, which Return raises", T::Keyboard, 10, "", false, "Return"},
      {"PlayStation cross", T::PlayStation, 0, "P1 A / Cross", false, "Cross"},
      {"Xbox cross", T::Xbox, 0, "P1 A / Cross", false, "A"},
      {"Wii U as PlayStation", T::WiiU, 0, "P1 Left Bumper / L1", false, "L1"},
      {"Xbox bumper on Fire TV", T::Xbox, 0, "P1 Left Bumper / L1", true, "L1"},
      {"unassigned pad", T::Xbox, 0, "", false, "Not assigned"},
      {"start", T::PlayStation, 0, "P1 Start", false, "Start"},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneRecord().playerInputTypes.assign(1, c.type);
    engine::GameObject* marker = nullptr;
    // Fire TV is recognised by a tagged object in the scene. With it, an Xbox player sees the
    // right-hand name, "L1".
    if (c.fireTv) {
      marker = engine::GameObject::Create("IS_AMAZON_FIRE_TV");
      marker->SetTag(game::tags::kIsAmazonFireTv);
    }
    game::HeroInputOption option;
    option.keyboardKeyCode = c.key;
    option.gamepadButtonString = c.pad;
    EXPECT_EQ(option.GetDisplayName(&hero), c.expected);
    if (marker) {
      // The step after Destroy lets the marker leave the scene; if it stayed, the following cases
      // would run as Fire TV too.
      engine::Object::Destroy(marker);
      harness().Step(1);
    }
  }
}

}  // namespace
