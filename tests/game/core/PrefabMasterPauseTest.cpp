/*
 * Drives the pause menu and the inventory through key presses and watches the menu's state, the
 * time scale and the fading or reloading that some rows start. Escape pauses the game and opens
 * the main menu, whereas the inventory key opens its pages with the game still running. Opening
 * and closing are slides of about 0.3 s of real time, so the tests step past them before they
 * choose rows. The co-op test needs its own fixture, and the last test replaces the keys with
 * focus and background notices from the engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/core/ApplicationPauseHandler.h"
#include "game/core/ElementType.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/savedrun/GameSaver.h"
#include "game/story/Conversation.h"
#include "game/story/CutsceneController.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::MassiveGui;
using game::MassiveGuiPanelItemAction;

constexpr int kInventoryKey = 'i';

class PrefabMasterPauseTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
    menu_ = UI()->massiveGui.get();
    ASSERT_NE(menu_, nullptr);
    ASSERT_FALSE(menu_->IsVisible());
  }

  // Lets two frames pass after the key, so that the menu has reacted before the caller checks it.
  void Tap(int key) {
    harness().TapKey(key);
    harness().Step(2);
  }
  // The window's local height: negative while it is still below its place, 0 when fully up.
  float Height() const { return menu_->transform()->localPosition().y; }
  // Walks the selection down to the row and confirms it.
  void Choose(game::MassiveGuiPanelItem* row) {
    ASSERT_NE(row, nullptr);
    game::MassiveGuiCategory* category = menu_->currentCategory.get();
    // Also guards the loop below, which would never end if the row were not in the current
    // category. A failed assertion leaves just this helper, not the test that called it.
    ASSERT_GE(category->IndexOf(row), 0);
    while (category->selectedItem.get() != row) Tap(engine::KeyCode::DownArrow);
    Tap(engine::KeyCode::Return);
  }
  // Returns null if the main menu has no row with that action; Choose then reports it.
  game::MassiveGuiPanelItem* MainRow(MassiveGuiPanelItemAction action) {
    for (const auto& row : menu_->mainCat->items) {
      if (row->action == action) return row.get();
    }
    return nullptr;
  }

  MassiveGui* menu_ = nullptr;
};

TEST_F(PrefabMasterPauseTest, EscapeSlidesTheMainMenuUpOnRealTimeAndAgainAway) {
  const engine::Vector3 before = Hero1()->transform()->position();
  // Pressed by hand instead of through Tap, so a single frame passes and the start time below is
  // taken right as the slide begins.
  harness().KeyDown(engine::KeyCode::Escape);
  harness().Step();
  harness().KeyUp(engine::KeyCode::Escape);
  EXPECT_TRUE(menu_->IsVisible());
  EXPECT_TRUE(menu_->slidingUp);
  EXPECT_EQ(menu_->currentCategory.get(), menu_->mainCat.get());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  const float opened = engine::Time::realtimeSinceStartup();
  // The game is paused, yet the window rises: the slide runs on real time.
  harness().StepSeconds(0.15f);
  EXPECT_GT(Height(), -1.0f);
  EXPECT_LT(Height(), 0.0f);
  while (menu_->slidingUp) harness().Step();
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  // The tolerance is one and a half frames at 60 per second, 0.025 s, because the end of the slide
  // is noticed only on a frame.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - opened, 0.3f, 1.5f / 60.0f);
  EXPECT_EQ(menu_->breadcrumbTrail->text->text(), "Main Menu");
  EXPECT_EQ(menu_->titleText->text(), "Ashcrondel");
  EXPECT_TRUE(menu_->mainCat->gameObject()->activeSelf());

  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(menu_->slidingDown);
  // Time runs again as soon as the window starts to go down, not once it has gone.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  harness().StepSeconds(0.35f);
  EXPECT_FALSE(menu_->IsVisible());
  EXPECT_FLOAT_EQ(Hero1()->transform()->position().x, before.x) << "play resumes where it was";
}

TEST_F(PrefabMasterPauseTest, EscapeInASubPageGoesUpOneLevel) {
  Tap(engine::KeyCode::Escape);
  harness().StepSeconds(0.35f);
  Tap(engine::KeyCode::Return);  // the first row opens the options
  game::MassiveGuiCategory* options = menu_->currentCategory.get();
  ASSERT_EQ(options->parentCategory.get(), menu_->mainCat.get());
  EXPECT_EQ(menu_->breadcrumbTrail->text->text(), "Main Menu \u2192 Options");
  Tap(engine::KeyCode::Escape);
  EXPECT_EQ(menu_->currentCategory.get(), menu_->mainCat.get());
  EXPECT_TRUE(menu_->IsVisible());
  // In a sub-page Escape changes the category and nothing else; the window does not start to
  // close.
  EXPECT_FALSE(menu_->slidingDown);
}

TEST_F(PrefabMasterPauseTest, TheInventoryKeyOpensTheWeaponsWithoutPausing) {
  Tap(kInventoryKey);
  ASSERT_TRUE(menu_->IsVisible());
  EXPECT_EQ(menu_->currentCategory.get(), menu_->inventoryCat.get());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_FALSE(menu_->weaponsCat->items.empty());
  // The hero's equipped item comes first in the list of weapons.
  EXPECT_EQ(menu_->weaponsCat->items[0]->correspondingGameObject.get(),
            Hero1()->inventory->equippedItem->gameObject());
  harness().StepSeconds(0.35f);
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(menu_->currentCategory.get(), menu_->weaponsCat.get());
  // Pressed on the weapons page, one level below the page the key opened, to show that it closes
  // the window and does not go up a level as Escape does.
  Tap(kInventoryKey);
  EXPECT_TRUE(menu_->slidingDown) << "the key closes any page of the inventory";
  harness().StepSeconds(0.35f);
  EXPECT_FALSE(menu_->IsVisible());
}

// The inventory leaves the game running, so a hero can fall while it slides up.
TEST_F(PrefabMasterPauseTest, AHeroFallingMidSlideLeavesTheMenuUsable) {
  Tap(kInventoryKey);
  ASSERT_TRUE(menu_->slidingUp);
  game::Hero* hero = Hero1();
  // One blow takes only part of the health.
  for (int blow = 0; blow < 100 && hero->health > 0; ++blow) {
    hero->DealDamage(hero->maxHealth, game::ElementType::Physical);
  }
  harness().Step();
  // One frame is enough: the window vanishes at once instead of sliding away, and the upward slide
  // does not linger.
  EXPECT_FALSE(menu_->IsVisible());
  EXPECT_FALSE(menu_->slidingUp);
}

TEST_F(PrefabMasterPauseTest, NoMenuOpensDuringATalkOrACutscene) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto* talk = holder->AddComponent<game::Conversation>();
  auto* scene = holder->AddComponent<game::CutsceneController>();
  // Held still: the hero stays in the talk and the scene while they do nothing.
  talk->SetEnabled(false);
  scene->SetEnabled(false);
  // The first round puts the hero in a talk and the second in a cutscene. Both are cleared at the
  // end of a round, so each is tested on its own.
  for (int held = 0; held < 2; ++held) {
    SCOPED_TRACE(held == 0 ? "talk" : "cutscene");
    if (held == 0) Hero1()->currentConversation = talk;
    if (held == 1) Hero1()->cutsceneController = scene;
    Tap(engine::KeyCode::Escape);
    Tap(kInventoryKey);
    EXPECT_FALSE(menu_->IsVisible());
    Hero1()->currentConversation = nullptr;
    Hero1()->cutsceneController = nullptr;
  }
  // Shows that the keys were refused because of the talk and the scene, and not because the menu
  // could not open at all.
  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(menu_->IsVisible()) << "free again, the hero can pause";
}

TEST_F(PrefabMasterPauseTest, ExitQuitsAfterTheFade) {
  Tap(engine::KeyCode::Escape);
  harness().StepSeconds(0.35f);
  Choose(MainRow(MassiveGuiPanelItemAction::ExitGame));
  EXPECT_FALSE(harness().engine().quitRequested());
  harness().StepSeconds(0.7f);
  EXPECT_FALSE(harness().engine().quitRequested());
  // Brings the wait after Choose to 0.85 s. The quit must not have come at 0.7 s but must have
  // been requested by now.
  harness().StepSeconds(0.15f);
  EXPECT_TRUE(harness().engine().quitRequested());
}

TEST_F(PrefabMasterPauseTest, NewGameWipesTheOnePlayerRunAndReloads) {
  // Without a saved run the file would be missing anyway, and its absence at the end would prove
  // nothing.
  game::GameSaver::global->SaveGame();
  const std::string saved = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1));
  ASSERT_TRUE(engine::Files::Exists(saved));
  Tap(engine::KeyCode::Escape);
  harness().StepSeconds(0.35f);
  game::MassiveGuiPanelItem* newGame = nullptr;
  for (const auto& row : menu_->mainCat->items) {
    // This row is known by the category it opens, so MainRow, which compares actions, is not used.
    if (row->categoryToActivate == menu_->newGameCat) newGame = row.get();
  }
  Choose(newGame);
  ASSERT_EQ(menu_->currentCategory.get(), menu_->newGameCat.get());
  Choose(menu_->newGameCat->items[0].get());
  // The record is gone as soon as the row is confirmed, before the new scene is up.
  EXPECT_FALSE(engine::Files::Exists(saved));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(game::LevelCreator::GetLevelCreator()->state, game::LevelCreatorState::CreatingLevel);
  // Kept for its address alone; the object belongs to the scene that is replaced and is not read
  // after the reload.
  const engine::GameObject* oldHero = Hero1()->gameObject();
  harness().StepSeconds(1.0f);
  ASSERT_NE(Hero1(), nullptr);
  EXPECT_NE(Hero1()->gameObject(), oldHero) << "a fresh game scene";
}

}  // namespace

namespace {

// Has no SetUp of its own that starts the scene, because the players must be arranged before
// StartGameScene runs.
class PrefabMasterCoopPauseTest : public gametest::GameSceneTest {};

// With a keyboard player in the game, Escape is theirs: the menu serves them and its trail
// starts with their name.
TEST_F(PrefabMasterCoopPauseTest, EscapeBelongsToTheKeyboardPlayer) {
  game::GameInfo& record = KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  // Puts the first player on a gamepad, which leaves the second as the keyboard player; hence
  // heroes[1] and "P2" below.
  record.playerInputTypes[0] = game::LocalCoopSetupInputType::Xbox;
  StartGameScene();
  BuildTheTown();
  harness().StepSeconds(1.0f);
  MassiveGui* menu = UI()->massiveGui.get();
  const auto& heroes = game::GameInfo::global->heroes;
  // Stops the test before heroes[1] is read from a shorter list.
  ASSERT_EQ(heroes.size(), 2u);
  harness().TapKey(engine::KeyCode::Escape);
  harness().Step(2);
  ASSERT_TRUE(menu->IsVisible());
  EXPECT_EQ(menu->hero.get(), heroes[1].get());
  EXPECT_EQ(menu->breadcrumbTrail->text->text(), "P2 \u2192 Main Menu");
}

}  // namespace

namespace {

// Losing the focus (a call, the home button) raises the flag; on Android the next frame opens
// the pause menu as Escape would, and the flag is spent.
TEST_F(PrefabMasterPauseTest, ComingBackAfterLosingFocusOpensTheMenuOnAndroidOnly) {
  game::PrefabMaster& prefabs = *UI()->prefabMaster;
  ASSERT_TRUE(prefabs.pauseHandler);
  // The notice of loss raises the flag, and getting the focus back does not clear it, as the check
  // after the two frames shows.
  harness().engine().NotifyApplicationFocus(false);
  harness().engine().NotifyApplicationFocus(true);
  harness().Step(2);
  EXPECT_TRUE(prefabs.pauseHandler->needToPause) << "without the Android marker it waits";
  EXPECT_FALSE(menu_->IsVisible());

  engine::GameObject* android = engine::GameObject::Create("IS_ANDROID");
  android->SetTag(game::tags::kIsAndroid);
  // The handler's flag is still raised from before, so setting the marker is all it takes for the
  // next frame to act on it.
  prefabs.IS_ANDROID = android;
  harness().Step(1);
  EXPECT_FALSE(prefabs.pauseHandler->needToPause);
  // Long enough for the slide to finish, so the second part starts with a menu that is fully open.
  harness().StepSeconds(1.0f);
  EXPECT_TRUE(menu_->IsVisible());

  // Sent to the background and back while the menu is open: the flag is spent, nothing closes.
  harness().engine().NotifyApplicationPause(true);
  harness().engine().NotifyApplicationPause(false);
  harness().Step(2);
  EXPECT_FALSE(prefabs.pauseHandler->needToPause);
  EXPECT_TRUE(menu_->IsVisible());
}

}  // namespace
