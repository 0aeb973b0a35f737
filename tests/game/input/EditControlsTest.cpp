#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/KeybindOption.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using Action = game::MassiveGuiPanelItemAction;
namespace Key = engine::KeyCode;

// The controls screen, opened from the pause menu's rows as a player would.
class EditControlsTest : public gametest::GameSceneTest {
 protected:
  void StartGame(int players = 1) {
    if (players > 1) {
      engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
      marker->SetTag(game::tags::kKeyboardCoop);
      engine::Object::DontDestroyOnLoad(marker);
      KeepNewGameInfo(game::GameMode::LocalCoop, players, players);
    }
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
  }
  void Tap(int key) {
    harness().TapKey(key);
    harness().Step(2);
  }
  // Opens the menu and confirms the row with that action (the n-th of them).
  void OpenFromMenu(Action action, int nth = 0) {
    game::MassiveGui* menu = UI()->massiveGui.get();
    Tap(Key::Escape);
    harness().StepSeconds(0.35f);
    ASSERT_TRUE(menu->IsVisible());
    int seen = 0;
    for (const auto& category : menu->categories) {
      for (const auto& row : category->items) {
        if (!row || row->action != action || seen++ != nth) continue;
        category->SetAsCurrentCategory();
        category->SetSelectedItem(row.get());
        Tap(Key::Return);
        ASSERT_TRUE(Panel().gameObject()->activeSelf());
        return;
      }
    }
    FAIL() << "no such row in the menu";
  }
  static game::EditControls& Panel() { return *UI()->editControls; }
  std::string RowText(int index) const {
    return Panel().keybindOptions[static_cast<size_t>(index)]->Text()->text();
  }
  // Down to the row, confirm it and press the key it takes.
  void Rebind(int row, int key) {
    while (Panel().keybindIndex != row) Tap(Key::DownArrow);
    Tap(Key::Return);
    ASSERT_TRUE(Panel().waitingForInput);
    Tap(key);
  }
};

TEST_F(EditControlsTest, ACapturedKeyIsBoundAndTheFileIsWrittenOnClose) {
  StartGame();
  game::Hero& hero = *Hero1();
  OpenFromMenu(Action::EditControls);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(RowText(0), "A");

  // Escape, Return and the mouse cannot be bound; Escape cancels the capture.
  Tap(Key::Return);
  ASSERT_TRUE(Panel().waitingForInput);
  EXPECT_EQ(RowText(0), "Press any key...");
  Tap(Key::Mouse0);
  EXPECT_TRUE(Panel().waitingForInput);
  Tap(Key::Escape);
  EXPECT_FALSE(Panel().waitingForInput);
  EXPECT_TRUE(Panel().gameObject()->activeSelf());
  EXPECT_EQ(hero.input.moveLeft->keyboardKeyCode, 'a');

  Rebind(0, 'j');
  EXPECT_EQ(hero.input.moveLeft->keyboardKeyCode, 'j');
  EXPECT_EQ(RowText(0), "J");
  EXPECT_FALSE(harness().LogContains("saved successfully"));
  Tap(Key::Escape);
  EXPECT_FALSE(Panel().gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(harness().LogContains("/HeroInput_Player1.curgen.ashcrondel saved successfully"));
  // What a restart does: the bindings come back from the file.
  hero.input.Init(&hero, true);
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.moveLeft->keyboardKeyCode, 'j');
}

// The help line names the key a player presses (Return, not the code Confirm reads), and the
// first run's tutorial panel, drawn over every screen text, steps aside while the screen shows.
TEST_F(EditControlsTest, TheHelpLineNamesReturnAndTheTutorialStepsAside) {
  StartGame();
  harness().StepSeconds(game::Tutorial::kStartDelay);
  const game::Tutorial& tutorial = *UI()->tutorial;
  ASSERT_TRUE(tutorial.canvasContainer->activeInHierarchy());
  OpenFromMenu(Action::EditControls);
  const std::string help = Panel().toChangeMessage->text();
  EXPECT_NE(help.find("Return"), std::string::npos) << help;
  EXPECT_EQ(help.find("10"), std::string::npos) << help;
  // Once the menu has slid away behind the screen.
  harness().StepSeconds(0.5f);
  ASSERT_FALSE(UI()->massiveGui->gameObject()->activeSelf());
  EXPECT_FALSE(tutorial.canvasContainer->activeInHierarchy());
  Tap(Key::Escape);
  harness().StepSeconds(0.5f);
  EXPECT_TRUE(tutorial.canvasContainer->activeInHierarchy());
}

TEST_F(EditControlsTest, InteractUnassignsAndTheResetRowRestoresEveryDefault) {
  StartGame();
  game::Hero& hero = *Hero1();
  OpenFromMenu(Action::EditControls);
  Rebind(2, 'k');
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 'k');
  Tap(Key::DownArrow);
  ASSERT_EQ(Panel().keybindIndex, 3);
  Tap(hero.input.interact->keyboardKeyCode);  // row 3 is Interact itself: it unassigns
  EXPECT_EQ(hero.input.interact->keyboardKeyCode, Key::None);
  EXPECT_EQ(RowText(3), "None");
  hero.input.invertThumbstickXAxis = true;

  // Up from the first row wraps to the reset row at the end.
  while (Panel().keybindIndex != 0) Tap(Key::UpArrow);
  Tap(Key::UpArrow);
  ASSERT_EQ(Panel().keybindIndex, static_cast<int>(Panel().keybindOptions.size()) - 1);
  EXPECT_EQ(RowText(Panel().keybindIndex), "Reset to defaults");
  Tap(Key::Return);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, Key::Space);
  EXPECT_EQ(hero.input.interact->keyboardKeyCode, 'e');
  EXPECT_FALSE(hero.input.invertThumbstickXAxis);
  EXPECT_EQ(RowText(2), "Space");
}

// In keyboard co-op each player edits their own keys from a row of their own, and the two
// heroes then walk apart on one keyboard.
TEST_F(EditControlsTest, KeyboardCoopPlayersRebindTheirOwnKeysAndWalkApart) {
  StartGame(2);
  game::Hero& hero1 = *SceneRecord().heroes[0];
  game::Hero& hero2 = *SceneRecord().heroes[1];
  OpenFromMenu(Action::EditControlsForKeyboardCoopPlayer, 1);
  EXPECT_EQ(Panel().hero.get(), &hero2);
  EXPECT_EQ(Panel().title->text(), "Edit Controls for P2");
  Rebind(0, 'j');
  Rebind(1, 'l');
  Tap(Key::Escape);
  // The menu finishes sliding away behind the panel before it is opened again.
  harness().StepSeconds(0.5f);
  OpenFromMenu(Action::EditControlsForKeyboardCoopPlayer, 0);
  EXPECT_EQ(Panel().hero.get(), &hero1);
  Rebind(2, 'k');
  Tap(Key::Escape);
  EXPECT_EQ(hero1.input.jump->keyboardKeyCode, 'k');
  EXPECT_EQ(hero1.input.moveLeft->keyboardKeyCode, 'a');
  EXPECT_EQ(hero2.input.moveLeft->keyboardKeyCode, 'j');
  EXPECT_EQ(hero2.input.moveRight->keyboardKeyCode, 'l');
  // Two steps apart, hero 1 on the right, so that neither walks into the other.
  const engine::Vector3 at = hero2.transform()->position();
  hero1.transform()->SetPosition(at + engine::Vector3(5.0f, 0.5f, 0.0f));
  hero2.transform()->SetPosition(at + engine::Vector3(3.0f, 0.5f, 0.0f));
  harness().StepSeconds(0.5f);

  const float x1 = hero1.transform()->position().x;
  const float x2 = hero2.transform()->position().x;
  harness().KeyDown('d');
  harness().KeyDown('j');
  harness().StepSeconds(0.6f);
  harness().KeyUp('d');
  harness().KeyUp('j');
  EXPECT_GT(hero1.transform()->position().x, x1 + 0.5f);
  EXPECT_LT(hero2.transform()->position().x, x2 - 0.5f);
}

}  // namespace
