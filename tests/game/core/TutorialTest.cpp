#include "game/core/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Hero.h"
#include "game/core/PrefKeys.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileInputType.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "tests/game/input/TouchFixture.h"

namespace {

namespace KeyCode = engine::KeyCode;
using engine::TouchPhase;

class TutorialTest : public gametest::TouchTest {
 public:
  game::Tutorial& StartFirstRun() {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(game::Tutorial::kStartDelay + 0.5f);
    return *UI()->tutorial;
  }

  std::string Shown() {
    game::Tutorial& t = *UI()->tutorial;
    return t.visibleText && t.canvasContainer->activeInHierarchy() ? t.visibleText->text() : "";
  }

  void Tap(int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      harness().KeyDown(key);
      harness().Step(3);
      harness().KeyUp(key);
      harness().Step(3);
    }
  }

  using gametest::TouchTest::harness;

  void Hold(int key, float seconds) {
    harness().KeyDown(key);
    harness().StepSeconds(seconds);
    harness().KeyUp(key);
    harness().Step(2);
  }
};

// What the player does at one step, what the step shows first, and whether that is enough.
struct StepCase {
  const char* shows;
  std::function<void(TutorialTest&)> almost;
  std::function<void(TutorialTest&)> finish;
};

TEST_F(TutorialTest, AFirstRunWalksTheKeyboardPlayerThroughEveryStep) {
  game::Tutorial& tutorial = StartFirstRun();
  ASSERT_TRUE(tutorial.enabled()) << "a first run starts the tutorial";
  const StepCase steps[] = {
      {"To move, press <color=#00deff>A</color> and <color=#00deff>D</color>",
       [](TutorialTest& t) { t.Tap('a'); }, [](TutorialTest& t) { t.Tap('d'); }},
      {"To jump, press <color=#00deff>Space</color>",
       [](TutorialTest& t) { t.Tap(KeyCode::Space, 4); },
       [](TutorialTest& t) { t.Tap(KeyCode::Space); }},
      {"To block, hold", [](TutorialTest& t) { t.Hold(KeyCode::RightArrow, 0.4f); },
       [](TutorialTest& t) { t.Hold(KeyCode::RightArrow, 0.65f); }},
      {"To attack or use an item, press", [](TutorialTest& t) { t.Tap(KeyCode::LeftArrow, 3); },
       [](TutorialTest& t) { t.Tap(KeyCode::LeftArrow); }},
      {"To quickly switch between weapons and items",
       [](TutorialTest& t) { t.Tap(KeyCode::UpArrow, 3); },
       [](TutorialTest& t) { t.Tap(KeyCode::DownArrow); }},
      {"To view your entire inventory", [](TutorialTest&) {},
       [](TutorialTest& t) {
         t.Tap('i');
         t.harness().StepSeconds(1.0f);
         t.Tap(KeyCode::Escape);
         t.harness().StepSeconds(1.0f);
       }},
      {"Lastly, to access your weapon wheel", [](TutorialTest&) {},
       [](TutorialTest& t) { t.Hold(KeyCode::LeftShift, 0.5f); }},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const StepCase& step = steps[i];
    ASSERT_EQ(tutorial.position, static_cast<int>(i));
    EXPECT_NE(Shown().find(step.shows), std::string::npos) << "step " << i << ": " << Shown();
    step.almost(*this);
    EXPECT_EQ(tutorial.position, static_cast<int>(i)) << "step " << i << " is not done yet";
    step.finish(*this);
    harness().Step(2);
    EXPECT_EQ(tutorial.position, static_cast<int>(i) + 1) << "step " << i << " is done";
  }
  EXPECT_NE(Shown().find("Great, you're all set!"), std::string::npos) << Shown();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::PrefKeys::FinishedTutorial.key));
  harness().StepSeconds(game::Tutorial::kFadeDelay + game::Tutorial::kFadeSeconds + 0.2f);
  EXPECT_FALSE(tutorial.enabled());
  EXPECT_FALSE(tutorial.canvasContainer->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::FinishedTutorial.key), 1);
}

TEST_F(TutorialTest, AFinishedTutorialStaysAwayButTheMenuRowStartsItAgain) {
  engine::PlayerPrefs::SetInt(game::PrefKeys::FinishedTutorial.key, 1);
  game::Tutorial& tutorial = StartFirstRun();
  EXPECT_FALSE(tutorial.enabled());
  EXPECT_EQ(Shown(), "");
  game::MassiveGui& menu = *UI()->massiveGui;
  Tap(KeyCode::Escape);
  harness().StepSeconds(1.0f);
  ASSERT_TRUE(menu.IsVisible());
  // Down the main list to the "Tutorial" row, then confirm it.
  game::MassiveGuiCategory* main = menu.mainCat.get();
  ASSERT_TRUE(main);
  for (int i = 0;
       i < 30 && (!main->selectedItem ||
                  main->selectedItem->action != game::MassiveGuiPanelItemAction::ShowTutorial);
       ++i) {
    Tap(KeyCode::DownArrow);
  }
  ASSERT_EQ(main->selectedItem->action, game::MassiveGuiPanelItemAction::ShowTutorial);
  Tap(KeyCode::Return);
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(menu.IsVisible());
  EXPECT_TRUE(tutorial.enabled());
  EXPECT_EQ(tutorial.position, 0);
  EXPECT_NE(Shown().find("Welcome to Ashcrondel!"), std::string::npos) << Shown();
}

TEST_F(TutorialTest, TheTouchPathTeachesTapsAndRestartsWhenThePlayerTakesUpTouch) {
  game::Tutorial& tutorial = StartFirstRun();
  ASSERT_NE(Shown().find("press"), std::string::npos) << Shown();
  // The first touch switches the input kind: the tutorial starts again with the touch texts.
  Touch(1, TouchPhase::Began, {0.3f, 0.3f});
  harness().Step(3);
  EXPECT_EQ(tutorial.position, 0);
  EXPECT_NE(Shown().find("roll your left thumb"), std::string::npos) << Shown();
  // Slide right, then left.
  Touch(1, TouchPhase::Moved, {0.4f, 0.3f});
  harness().Step(2);
  Touch(1, TouchPhase::Moved, {0.2f, 0.3f});
  harness().Step(2);
  Touch(1, TouchPhase::Ended, {0.2f, 0.3f});
  harness().Step(2);
  EXPECT_EQ(tutorial.position, 1);
  int finger = 10;
  auto tap = [&](engine::Vector2 at, int times) {
    for (int i = 0; i < times; ++i) {
      Touch(finger, TouchPhase::Began, at);
      harness().Step(2);
      Touch(finger, TouchPhase::Ended, at);
      harness().Step(4);
      ++finger;
    }
  };
  tap({0.92f, 0.15f}, 5);
  EXPECT_EQ(tutorial.position, 2) << "five jumps";
  // Two lowerings of the toggled shield: up, down, up, down.
  tap({0.9f, 0.6f}, 3);
  EXPECT_EQ(tutorial.position, 2);
  tap({0.9f, 0.6f}, 1);
  EXPECT_EQ(tutorial.position, 3);
  tap({0.8f, 0.15f}, 4);
  EXPECT_EQ(tutorial.position, 4);
  EXPECT_NE(Shown().find("Great, you're all set!"), std::string::npos) << Shown();
  harness().StepSeconds(game::Tutorial::kFadeDelay + game::Tutorial::kFadeSeconds + 0.2f);
  EXPECT_FALSE(tutorial.enabled());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::FinishedTutorial.key), 1);
}

}  // namespace
