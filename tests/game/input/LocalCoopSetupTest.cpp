/*
 * Plays the co-op set-up scene as its users would, from the number of players through names and
 * input types into the game scene. The helpers send key taps or pad presses and step frames
 * themselves, so a test can read the result straight after a call. Setup() gives access to the
 * current step, the lists built so far and the texts on screen. Confirming moves forward and
 * Escape moves back; after the last input choice the game scene loads, and the checks turn to the
 * kept record and the heroes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/VirtualPad.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/input/LocalCoopSetup.h"
#include "game/input/LocalCoopSetupCameraShaker.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/input/OnscreenKeyboard.h"
#include "game/input/OnscreenKeyboardKey.h"

namespace {

using engine::InputControlType;
using engine::testing::VirtualPad;
using game::LocalCoopSetupInputType;
using game::LocalCoopSetupStep;
namespace Key = engine::KeyCode;

// The set-up scene on the real content, driven by keys and virtual pads as players would.
class LocalCoopSetupTest : public ::testing::Test {
 protected:
  LocalCoopSetupTest() : harness_(Options()) {}
  // Static, because the constructor calls it before harness_ exists.
  static engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

  void Start(bool keyboardCoop = false) {
    if (keyboardCoop) {
      engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
      marker->SetTag(game::tags::kKeyboardCoop);
      // The marker is made before the scene is loaded, so it has to be kept across the load for
      // the set-up to find it.
      engine::Object::DontDestroyOnLoad(marker);
    }
    harness_.StartScene("LocalCoopSetup");
    harness_.Step(2);
  }
  // Looks the component up on each call, since the object goes away when the game scene loads. It
  // then returns null, and helpers that dereference it work only while the set-up scene is up.
  game::LocalCoopSetup* Setup() const {
    engine::GameObject* go = harness_.Find("/LocalCoopSetup");
    return go ? go->GetComponent<game::LocalCoopSetup>() : nullptr;
  }
  void Tap(int key) {
    harness_.TapKey(key);
    harness_.Step(2);
  }
  void Type(const std::string& letters) {
    // Uses the character as the key code, so 'a' is tapped as 97.
    for (char c : letters) Tap(c);
  }
  // Holds the control for one frame and leaves it up for one. The frame with the control up is
  // what lets two pushes of the same control count as two presses.
  void Push(VirtualPad& pad, InputControlType control) {
    pad.Press(control);
    harness_.Step(1);
    pad.Release(control);
    harness_.Step(1);
  }
  std::vector<std::string> ChoiceTexts() const {
    std::vector<std::string> texts;
    // An empty line slot gives an empty string, so positions in the result match those in the
    // choice list.
    for (const auto& line : Setup()->choices) texts.push_back(line ? line->text() : "");
    return texts;
  }
  std::string Name() const { return Setup()->inputBoxInput->text(); }
  // Deletes until the box is empty, however long the old name is, so the name step must be active
  // and accept Backspace or the loop does not end. An empty argument just clears the box.
  void ReplaceName(const std::string& name) {
    while (!Name().empty()) Tap(Key::Backspace);
    Type(name);
  }
  // Down to the line with this text, then confirm it from the keyboard.
  void ChooseWithKeys(const std::string& text) {
    // Four moves at most, so a line that is not offered ends in the assertion below and not in an
    // endless loop.
    for (int i = 0; i < 4 && Setup()->choice->text() != text; ++i) Tap(Key::DownArrow);
    // A failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_EQ(Setup()->choice->text(), text);
    Tap(Key::Return);
  }
  // The same walk with a given pad. The pad that confirms an input type is the one the player
  // gets, so the choice of pad matters in that step.
  void ChooseWithPad(VirtualPad& pad, const std::string& text) {
    for (int i = 0; i < 4 && Setup()->choice->text() != text; ++i) {
      Push(pad, InputControlType::DPadDown);
    }
    ASSERT_EQ(Setup()->choice->text(), text);
    Push(pad, InputControlType::Action1);
  }
  bool Shaking() const { return Setup()->cameraShaker->enabled(); }

  engine::testing::Harness harness_;
};

TEST_F(LocalCoopSetupTest, ThreePadsNameTheirPlayersAndClaimTheirPadsIntoTheGameScene) {
  Start();
  VirtualPad pad1(harness_.engine(), "Pad One");
  VirtualPad pad2(harness_.engine(), "Pad Two");
  VirtualPad pad3(harness_.engine(), "Pad Three");
  // Gives the set-up a frame in which to notice the new pads.
  harness_.Step(1);
  EXPECT_NE(Setup()->connectedGamepads->text().find("Pad Two"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad1, "Three players"));
  ASSERT_EQ(Setup()->currentStep, LocalCoopSetupStep::PlayerEnterName);
  EXPECT_EQ(Name(), "Player 1");
  EXPECT_TRUE(Setup()->onscreenKeyboard->gameObject()->activeSelf());

  // Player 1 clears the box with X and types "ada" on the on-screen keyboard: the first key is
  // "q"; a, s, d sit on the row below.
  for (int i = 0; i < 8; ++i) Push(pad1, InputControlType::Action3);
  // Eight presses, one for each character of "Player 1".
  EXPECT_EQ(Name(), "");
  Push(pad1, InputControlType::DPadDown);  // a
  Push(pad1, InputControlType::Action1);
  Push(pad1, InputControlType::DPadRight);  // s
  Push(pad1, InputControlType::DPadRight);  // d
  Push(pad1, InputControlType::Action1);
  Push(pad1, InputControlType::DPadLeft);
  Push(pad1, InputControlType::DPadLeft);
  Push(pad1, InputControlType::Action1);
  EXPECT_EQ(Name(), "ada");
  // Start hands in the name from the pad, as Return does from the keyboard.
  Push(pad1, InputControlType::Start);
  EXPECT_EQ(Setup()->playerNames, (std::vector<std::string>{"ada"}));
  // Typed on the physical keyboard, which fills the same box even though player 1 used the
  // on-screen one.
  ReplaceName("bo");
  Tap(Key::Return);
  ReplaceName("cy");
  Tap(Key::Return);
  ASSERT_EQ(Setup()->currentStep, LocalCoopSetupStep::PlayerChooseInputType);
  EXPECT_FALSE(Setup()->onscreenKeyboard->gameObject()->activeSelf());

  // Pads go to players in the order in which they confirm, not in the order in which they were
  // connected: pad 2 confirms first and belongs to player 1.
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad2, "Xbox gamepad"));
  // Pad 2 is player 1's now: it no longer moves the highlight or confirms.
  const std::string before = Setup()->choice->text();
  Push(pad2, InputControlType::DPadDown);
  Push(pad2, InputControlType::Action1);
  EXPECT_EQ(Setup()->choice->text(), before);
  // Still one entry, so pad 2's second confirm was not taken as player 2's choice.
  EXPECT_EQ(Setup()->playerInputTypes.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad1, "PlayStation gamepad"));
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad3, "Xbox gamepad"));
  // The third choice completes the set-up, and these frames let the game scene load.
  harness_.Step(2);

  // The game scene: the kept record carries the same pad records, and each hero its pad.
  engine::GameObject* kept = harness_.Find("/NewGameInfo");
  ASSERT_NE(kept, nullptr);
  const game::GameInfo* record = kept->GetComponent<game::GameInfo>();
  EXPECT_EQ(record->playerNames, (std::vector<std::string>{"ada", "bo", "cy"}));
  EXPECT_EQ(record->playerInputTypes,
            (std::vector<LocalCoopSetupInputType>{LocalCoopSetupInputType::Xbox,
                                                  LocalCoopSetupInputType::PlayStation,
                                                  LocalCoopSetupInputType::Xbox}));
  ASSERT_EQ(game::GameInfo::global->heroes.size(), 3u);
  // The order of the confirms above: player 1 has pad 2, player 2 has pad 1 and player 3 has pad
  // 3.
  const engine::InputDevice* pads[] = {pad2.device(), pad1.device(), pad3.device()};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("player " + std::to_string(i + 1));
    // Both records must refer to the same pad record for each player.
    EXPECT_EQ(record->playerJoystickKeycodes[i], game::GameInfo::global->playerJoystickKeycodes[i]);
    // The type inside the pad record stays at Keyboard even for pad players. The player's real
    // choice is in playerInputTypes.
    EXPECT_EQ(record->playerJoystickKeycodes[i]->inputType, LocalCoopSetupInputType::Keyboard);
    EXPECT_EQ(record->playerJoystickKeycodes[i]->buttonsFinal.size(), 16u);
    EXPECT_EQ(game::GameInfo::global->heroes[i]->inputDevice.get(), pads[i]);
    // Each name is also stored in the preferences under the player's number, counted from 1, where
    // the next set-up finds it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PreviousPlayerName" + std::to_string(i + 1)),
              record->playerNames[i]);
    EXPECT_EQ(
        engine::PlayerPrefs::GetString("Player" + std::to_string(i + 1) + "_PS3Controller_R3"),
        "None");
  }
  EXPECT_EQ(record->playerJoystickKeycodes[1]->buttons[6].displayName, "Y");
}

TEST_F(LocalCoopSetupTest, BackingOutWalksTheStepsBackward) {
  Start();
  ASSERT_NO_FATAL_FAILURE(ChooseWithKeys("Three players"));
  Tap(Key::Escape);
  EXPECT_EQ(Setup()->currentStep, LocalCoopSetupStep::HowManyPlayers);
  ASSERT_NO_FATAL_FAILURE(ChooseWithKeys("Four players"));
  // Each Return accepts one pre-filled name, so four of them finish the name step.
  for (int i = 0; i < 4; ++i) Tap(Key::Return);
  EXPECT_EQ(Setup()->playerNames.size(), 4u);
  ASSERT_EQ(Setup()->currentStep, LocalCoopSetupStep::PlayerChooseInputType);

  // The keyboard line is offered until a player takes it, and again once that is undone.
  const std::string keyboard = "Keyboard and mouse";
  EXPECT_EQ(ChoiceTexts().back(), keyboard);
  ASSERT_NO_FATAL_FAILURE(ChooseWithKeys(keyboard));
  ASSERT_EQ(Setup()->assignedInputDevices.size(), 1u);
  // The keyboard takes an entry with a null device, which keeps the list in step with the players:
  // the entry exists, and only its device is empty.
  EXPECT_EQ(Setup()->assignedInputDevices[0].get(), nullptr);
  EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Xbox gamepad", "PlayStation gamepad"}));
  // Undoes just the last choice. The set-up stays in the input step, and the keyboard line is free
  // again.
  Tap(Key::Escape);
  EXPECT_TRUE(Setup()->playerInputTypes.empty());
  EXPECT_EQ(ChoiceTexts().back(), keyboard);
  // With no input settled, backing out asks the last name again.
  Tap(Key::Escape);
  EXPECT_EQ(Setup()->currentStep, LocalCoopSetupStep::PlayerEnterName);
  // Going back removes the fourth name, leaving three, so the box asks for player 4 again.
  EXPECT_EQ(Setup()->playerNames.size(), 3u);
  EXPECT_EQ(Setup()->directive->text(), "Please enter Player 4's name:");
}

TEST_F(LocalCoopSetupTest, RefusedActionsShakeAndChangeNothing) {
  Start();
  // E confirms the count and is a typing key: the box that opens in that frame gets no "e".
  Tap('e');
  ASSERT_EQ(Setup()->currentStep, LocalCoopSetupStep::PlayerEnterName);
  EXPECT_EQ(Name(), "Player 1");
  harness_.StepSeconds(1.0f);

  ReplaceName("");
  Tap(Key::Return);
  EXPECT_TRUE(Shaking()) << "an empty name";
  EXPECT_TRUE(Setup()->playerNames.empty());
  // Long enough for the shake to end. Otherwise a later check could see this shake and take it for
  // a new refusal.
  harness_.StepSeconds(1.0f);
  EXPECT_FALSE(Shaking());

  // Blanks pass the emptiness test and are stored trimmed.
  Tap(Key::Space);
  Tap(Key::Space);
  EXPECT_EQ(Name(), " ");
  Tap(Key::Return);
  EXPECT_EQ(Setup()->playerNames, (std::vector<std::string>{""}));
  // Accepts player 2's name. Two names are enough here, because E confirmed the first line of the
  // count.
  Tap(Key::Return);

  // A keyboard confirm on a gamepad line is refused.
  ASSERT_EQ(Setup()->choice->text(), "Xbox gamepad");
  Tap(Key::Return);
  EXPECT_TRUE(Shaking()) << "keyboard on a gamepad line";
  // A refused confirm adds no entry, so the same player is still being asked.
  EXPECT_TRUE(Setup()->playerInputTypes.empty());
  harness_.StepSeconds(1.0f);
  // A pad confirm on the keyboard line is refused.
  VirtualPad pad(harness_.engine());
  harness_.Step(1);
  // Shows the rule from the other side: a line can be confirmed only by the kind of device it
  // names.
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad, "Keyboard and mouse"));
  EXPECT_TRUE(Shaking()) << "pad on the keyboard line";
  EXPECT_TRUE(Setup()->playerInputTypes.empty());
}

TEST_F(LocalCoopSetupTest, TheNameBoxStopsTakingCharactersAtEighteen) {
  Start();
  VirtualPad pad(harness_.engine());
  harness_.Step(1);
  ASSERT_NO_FATAL_FAILURE(ChooseWithPad(pad, "Two players"));
  // The letters a to r are exactly 18, so the box is full without any key having been refused.
  ReplaceName("abcdefghijklmnopqr");
  EXPECT_EQ(Name().size(), 18u);
  Tap('s');
  EXPECT_EQ(Name().size(), 18u) << "the physical keyboard";
  // Presses the highlighted key of the on-screen keyboard, which is the first one, "q".
  Push(pad, InputControlType::Action1);
  EXPECT_EQ(Name().size(), 18u) << "a character key of the on-screen keyboard";
  // Caps lock (the left trigger) types upper case, after a backspace makes room.
  Push(pad, InputControlType::Action3);
  Push(pad, InputControlType::LeftTrigger);
  EXPECT_TRUE(Setup()->onscreenKeyboard->capslockIsPressed);
  Push(pad, InputControlType::Action1);
  // The backspace took the "r" and left 17 characters; the highlight still stands on "q", and caps
  // lock makes it "Q", the eighteenth.
  EXPECT_EQ(Name(), "abcdefghijklmnopqQ");
}

TEST_F(LocalCoopSetupTest, KeyboardCoopGivesEveryPlayerTheKeyboardAndNoPadList) {
  Start(true);
  // A pad is connected on purpose: the list of gamepads has to stay empty even so.
  VirtualPad pad(harness_.engine());
  harness_.Step(2);
  EXPECT_EQ(Setup()->title->text(), "Ashcrondel Keyboard Co-op Setup");
  EXPECT_EQ(Setup()->connectedGamepads->text(), "");
  ASSERT_NO_FATAL_FAILURE(ChooseWithKeys("Two players"));
  EXPECT_FALSE(Setup()->onscreenKeyboard->gameObject()->activeSelf());
  Tap(Key::Return);
  Tap(Key::Return);
  EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Keyboard"}));
  // Both players take the same line. In this mode the keyboard is still offered after the first
  // player has chosen it.
  Tap(Key::Return);
  Tap(Key::Return);
  harness_.Step(2);
  engine::GameObject* kept = harness_.Find("/NewGameInfo");
  ASSERT_NE(kept, nullptr) << "the game scene keeps the set-up's record";
  const game::GameInfo* record = kept->GetComponent<game::GameInfo>();
  // Keyboard players get a pad record as well, one each, with a null device in it.
  ASSERT_EQ(record->playerJoystickKeycodes.size(), 2u);
  for (const auto& group : record->playerJoystickKeycodes)
    EXPECT_EQ(group->inputDevice.get(), nullptr);
  EXPECT_EQ(record->playerInputTypes,
            (std::vector<LocalCoopSetupInputType>(2, LocalCoopSetupInputType::Keyboard)));
  ASSERT_EQ(game::GameInfo::global->heroes.size(), 2u);
  EXPECT_EQ(game::GameInfo::global->heroes[1]->inputDevice.get(), nullptr);
}

TEST_F(LocalCoopSetupTest, BackingOutOfTheCountReturnsToAOnePlayerGame) {
  Start();
  // Escape on the first step leaves the set-up altogether. No record is kept, and the game scene
  // starts with a single hero.
  Tap(Key::Escape);
  harness_.Step(2);
  EXPECT_EQ(harness_.Find("/NewGameInfo"), nullptr);
  ASSERT_NE(game::GameInfo::global.get(), nullptr);
  EXPECT_EQ(game::GameInfo::global->gameMode, game::GameMode::Singleplayer);
  EXPECT_EQ(game::GameInfo::global->heroes.size(), 1u);
}

TEST_F(LocalCoopSetupTest, TheLastGamesNamesComeBackPreFilled) {
  // Set before the scene starts, so the set-up can find it. Only player 2 has a stored name, which
  // is why player 1 still gets the default "Player 1".
  engine::PlayerPrefs::SetString("PreviousPlayerName2", "Wren");
  Start();
  ASSERT_NO_FATAL_FAILURE(ChooseWithKeys("Two players"));
  EXPECT_EQ(Name(), "Player 1");
  Tap(Key::Return);
  EXPECT_EQ(Name(), "Wren");
}

}  // namespace
