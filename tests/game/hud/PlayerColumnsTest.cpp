#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputControlType.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumn.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerColumnOption.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using Action = game::MassiveGuiPanelItemAction;
using engine::InputControlType;
using engine::testing::VirtualPad;
using game::LocalCoopSetupInputType;
using game::PlayerColumn;
namespace Key = engine::KeyCode;

// A co-op party in the town: player 1 on the keyboard, the others on pads of their own.
class PlayerColumnsTest : public gametest::GameSceneTest {
 protected:
  void StartGame(int players) {
    game::GameInfo& record = KeepNewGameInfo(game::GameMode::LocalCoop, players, players);
    for (int i = 1; i < players; ++i) {
      pads_.push_back(
          std::make_unique<VirtualPad>(harness().engine(), "Pad " + std::to_string(i + 1)));
      record.playerInputTypes[static_cast<size_t>(i)] = LocalCoopSetupInputType::Xbox;
      record.playerJoystickKeycodes[static_cast<size_t>(i)]->inputDevice = pads_.back()->device();
    }
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
  }
  void Tap(int key) {
    harness().TapKey(key);
    harness().Step(2);
  }
  // Player n (2 and up) presses a pad button.
  void PadTap(int player, InputControlType control) {
    VirtualPad& pad = *pads_[static_cast<size_t>(player - 2)];
    pad.Press(control);
    harness().Step(1);
    pad.Release(control);
    harness().Step(2);
  }
  // The first row with that action in the hero's pause menu, or none.
  static game::MassiveGuiPanelItem* MenuRow(Action action) {
    for (const auto& category : UI()->massiveGui->categories) {
      for (const auto& row : category->items) {
        if (row && row->action == action) return row.get();
      }
    }
    return nullptr;
  }
  void OpenColumnsFromMenu() {
    Tap(Key::Escape);
    harness().StepSeconds(0.35f);
    ASSERT_TRUE(UI()->massiveGui->IsVisible());
    game::MassiveGuiPanelItem* row = MenuRow(Action::ShowPlayerColumns);
    ASSERT_NE(row, nullptr) << "no player colours row in a co-op game's menu";
    for (const auto& category : UI()->massiveGui->categories) {
      if (category->IndexOf(row) < 0) continue;
      category->SetAsCurrentCategory();
      category->SetSelectedItem(row);
    }
    Tap(Key::Return);
  }
  static game::PlayerColumnManager& Manager() { return *UI()->playerColumnManager; }
  static PlayerColumn& Column(int player) {
    return *Manager().columns[static_cast<size_t>(player - 1)];
  }
  static std::string Choice(int player, game::PlayerColumnOptionType type) {
    for (const auto& option : Column(player).options) {
      if (option->type == type) return option->choice->text();
    }
    return "(no such row)";
  }

  std::vector<std::unique_ptr<VirtualPad>> pads_;
};

TEST_F(PlayerColumnsTest, TheMenuRowStopsTheGameUntilEveryPlayerIsReady) {
  StartGame(3);
  ASSERT_EQ(Manager().columns.size(), 3u);
  EXPECT_FALSE(Manager().IsShown());
  OpenColumnsFromMenu();

  EXPECT_TRUE(Manager().IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The player who opened the screen is asked; the others stand ready.
  using Type = game::PlayerColumnOptionType;
  EXPECT_EQ(Choice(1, Type::Ready), "Not ready");
  EXPECT_EQ(Choice(2, Type::Ready), "Ready!");
  EXPECT_EQ(Choice(3, Type::Ready), "Ready!");
  EXPECT_EQ(Choice(2, Type::Name), "P2");
  EXPECT_EQ(Choice(3, Type::Color), "Yellow");
  // Three columns side by side in the screen, in player order.
  const float w = Column(1).background->GetScreenRect().width;
  for (int p = 2; p <= 3; ++p) {
    const engine::Rect left = Column(p - 1).background->GetScreenRect();
    const engine::Rect right = Column(p).background->GetScreenRect();
    EXPECT_NEAR(right.x - (left.x + w), game::PlayerColumnManager::kGap, 1.0f);
  }
  EXPECT_GE(Column(1).background->GetScreenRect().x, 0.0f);

  // The pause key does not open the menu over the columns: it takes back a player's "ready".
  Tap(Key::Escape);
  harness().StepSeconds(0.35f);
  EXPECT_FALSE(UI()->massiveGui->IsVisible());
  EXPECT_EQ(Choice(1, Type::Ready), "Not ready");

  // Player 2 changes their mind on the ready row; player 1 says ready, and the game still waits.
  PadTap(2, InputControlType::DPadRight);
  EXPECT_EQ(Choice(2, Type::Ready), "Not ready");
  Tap(Key::Return);
  EXPECT_EQ(Choice(1, Type::Ready), "Ready!");
  harness().Step(5);
  EXPECT_TRUE(Manager().IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // Once player 2 is ready too, the columns go and the game runs on.
  PadTap(2, InputControlType::Action1);
  EXPECT_FALSE(Manager().IsShown());
  EXPECT_FALSE(Manager().container->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PlayerColumnsTest, APlayerRecoloursAndReskinsOnlyTheirOwnHero) {
  StartGame(3);
  OpenColumnsFromMenu();
  game::Hero& hero2 = *SceneRecord().heroes[1];
  game::Hero& hero3 = *SceneRecord().heroes[2];
  const engine::Color skin2 = hero2.head->color();
  using Type = game::PlayerColumnOptionType;

  // Player 3 goes up from the ready row to the colour row and steps on from yellow, the last
  // colour, round to green.
  for (int i = 0; i < 3; ++i) PadTap(3, InputControlType::DPadUp);
  EXPECT_EQ(Choice(3, Type::Color), "Yellow");
  PadTap(3, InputControlType::DPadRight);
  EXPECT_EQ(Choice(3, Type::Color), "Green");
  const game::PlayerIndicator& label3 = *UI()->playerIndicators[2];
  const game::PlayerHud& panel3 = *UI()->playerHudManager->huds[2];
  EXPECT_EQ(label3.texture->color(), label3.green);
  EXPECT_EQ(panel3.background->color(), panel3.backgroundGreen);
  EXPECT_EQ(hero3.multiplayerGlow->sr->color(), hero3.multiplayerGlow->green);
  EXPECT_EQ(Column(3).borderTop->color(), Column(3).greenColorBorder);

  // Down past the look row to the skin row: one step right, then two left round to the last.
  PadTap(3, InputControlType::DPadDown);
  PadTap(3, InputControlType::DPadRight);
  EXPECT_EQ(Choice(3, Type::Gender), "Female");
  PadTap(3, InputControlType::DPadDown);
  PadTap(3, InputControlType::DPadRight);
  EXPECT_EQ(Choice(3, Type::Skin), "2");
  EXPECT_EQ(hero3.head->color(), Column(3).skinTone2);
  for (int i = 0; i < 2; ++i) PadTap(3, InputControlType::DPadLeft);
  EXPECT_EQ(Choice(3, Type::Skin), "9");
  for (const engine::SpriteRenderer* skin :
       {hero3.head.get(), hero3.leftSleeve.get(), hero3.rightSleeve.get()}) {
    EXPECT_EQ(skin->color(), Column(3).skinTone9);
  }
  // A hit flash eases back to the new skin, not the old one.
  for (const auto& data : hero3.skinSpriteFlasher->spriteDatas) {
    EXPECT_EQ(data.origColor, Column(3).skinTone9);
  }
  // Nothing of player 2 changed.
  EXPECT_EQ(hero2.head->color(), skin2);
  EXPECT_EQ(Choice(2, Type::Color), "Blue");
}

// Only "1" to "9" name a skin tone; anything else leaves the skin as it is.
TEST_F(PlayerColumnsTest, OnlyTheNineToneNumbersPaintTheSkin) {
  StartGame(2);
  PlayerColumn& column = Column(2);
  game::Hero& hero = *column.hero;
  const engine::Color before = hero.head->color();
  for (const char* number : {"0", "10", "", "x", "-1"}) {
    column.SetSkinTone(number, nullptr);
    EXPECT_EQ(hero.head->color(), before) << '"' << number << '"';
  }
  column.SetSkinTone("5", nullptr);
  EXPECT_EQ(hero.head->color(), column.skinTone5);
  EXPECT_EQ(hero.skinColor, column.skinTone5);
}

TEST_F(PlayerColumnsTest, WithAColumnMissingTheScreenNeverClosesByItself) {
  StartGame(3);
  Manager().columns.pop_back();
  Manager().ShowColumns(Hero1());
  harness().Step(1);
  Column(1).SetReadyState(true, Column(1).ReadyOption());
  harness().Step(10);
  EXPECT_TRUE(Manager().IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(PlayerColumnsTest, AOnePlayerGameHasNoColumnsAndNoRowForThem) {
  StartGameScene();
  BuildTheTown();
  harness().Step(2);
  EXPECT_TRUE(Manager().columns.empty());
  EXPECT_EQ(MenuRow(Action::ShowPlayerColumns), nullptr);
}

}  // namespace
