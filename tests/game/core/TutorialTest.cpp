/*
 * Plays the tutorial with simulated input and checks what it shows, when it advances and when its
 * panel gives way. TutorialTest covers the keyboard and touch paths: a test starts the town, waits
 * out kStartDelay, feeds input and reads Tutorial::position and the visible text some frames
 * later. TutorialPanelTest runs at three window sizes and sets the panel against the room title,
 * the weapon wheel, the cutscene bars and floating texts. The finished flag in PlayerPrefs decides
 * whether the tutorial starts, so a test that wants it set writes it before starting the scene.
 */
#include "game/core/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/PoolManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileInputType.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "game/story/Cutscene.h"
#include "tests/game/input/TouchFixture.h"

namespace {

namespace KeyCode = engine::KeyCode;
using engine::TouchPhase;

class TutorialTest : public gametest::TouchTest {
 public:
  // Waits half a second past kStartDelay so that the first text is up. It is a first run only
  // while the FinishedTutorial preference is unset; a test that sets it beforehand gets the same
  // town with the tutorial disabled.
  game::Tutorial& StartFirstRun() {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(game::Tutorial::kStartDelay + 0.5f);
    return *UI()->tutorial;
  }

  // Gives an empty string when there is no text or its canvas is hidden, so a text left in a
  // hidden panel does not count as shown.
  std::string Shown() {
    game::Tutorial& t = *UI()->tutorial;
    return t.visibleText && t.canvasContainer->activeInHierarchy() ? t.visibleText->text() : "";
  }

  // Keeps the key down for three frames and up for three, so that repeated taps arrive as separate
  // presses.
  void Tap(int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      harness().KeyDown(key);
      harness().Step(3);
      harness().KeyUp(key);
      harness().Step(3);
    }
  }

  using gametest::TouchTest::harness;

  // The length of the hold lets a test stay short of a step's goal or reach it; the two frames
  // after the release let it take effect.
  void Hold(int key, float seconds) {
    harness().KeyDown(key);
    harness().StepSeconds(seconds);
    harness().KeyUp(key);
    harness().Step(2);
  }
};

// What the player does at one step, what the step shows first, and whether that is enough.
struct StepCase {
  // Part of the step's text, searched for with find, so the rest of the wording may change.
  const char* shows;
  // Input that must leave position where it is; empty where the row has no partial try.
  std::function<void(TutorialTest&)> almost;
  // Builds on what almost did instead of starting afresh: in the jump row, four taps and then one
  // make the five jumps.
  std::function<void(TutorialTest&)> finish;
};

TEST_F(TutorialTest, AFirstRunWalksTheKeyboardPlayerThroughEveryStep) {
  game::Tutorial& tutorial = StartFirstRun();
  ASSERT_TRUE(tutorial.enabled()) << "a first run starts the tutorial";
  // Rows are in the order of Tutorial::position, so row i must describe step i. Attacking takes 3
  // + 1 taps. For switching, three taps up are not enough, but one tap down after them is, so both
  // directions count.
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
         // Closes the inventory again, so that the weapon wheel row starts with it out of the way.
         t.Tap(KeyCode::Escape);
         t.harness().StepSeconds(1.0f);
       }},
      {"Lastly, to access your weapon wheel", [](TutorialTest&) {},
       [](TutorialTest& t) { t.Hold(KeyCode::LeftShift, 0.5f); }},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const StepCase& step = steps[i];
    // Asserts instead of expecting, because once a step is out of place the remaining rows would
    // send their input to the wrong steps.
    ASSERT_EQ(tutorial.position, static_cast<int>(i));
    EXPECT_NE(Shown().find(step.shows), std::string::npos) << "step " << i << ": " << Shown();
    step.almost(*this);
    EXPECT_EQ(tutorial.position, static_cast<int>(i)) << "step " << i << " is not done yet";
    step.finish(*this);
    harness().Step(2);
    EXPECT_EQ(tutorial.position, static_cast<int>(i) + 1) << "step " << i << " is done";
  }
  EXPECT_NE(Shown().find("Great, you're all set!"), std::string::npos) << Shown();
  // The flag is not yet stored while the closing text shows. It is there once the delay and the
  // fade have run, which the wait below covers with 0.2 s to spare.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::PrefKeys::FinishedTutorial.key));
  harness().StepSeconds(game::Tutorial::kFadeDelay + game::Tutorial::kFadeSeconds + 0.2f);
  EXPECT_FALSE(tutorial.enabled());
  EXPECT_FALSE(tutorial.canvasContainer->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::FinishedTutorial.key), 1);
}

TEST_F(TutorialTest, AFinishedTutorialStaysAwayButTheMenuRowStartsItAgain) {
  // Must come before the scene starts, since the tutorial is expected to be disabled by the time
  // the town is up.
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
  // Finds the row by its action, so its place in the list may change. A null selectedItem counts
  // as not there yet, and 30 presses bound the search.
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
  // The stored flag kept the tutorial off at the start, yet the menu row begins it at step 0.
  EXPECT_EQ(tutorial.position, 0);
  EXPECT_NE(Shown().find("Welcome to Ashcrondel!"), std::string::npos) << Shown();
}

// The touch path has four steps where the keyboard path has seven, so the closing text already
// shows at position 4.
TEST_F(TutorialTest, TheTouchPathTeachesTapsAndRestartsWhenThePlayerTakesUpTouch) {
  game::Tutorial& tutorial = StartFirstRun();
  ASSERT_NE(Shown().find("press"), std::string::npos) << Shown();
  // The first touch switches the input kind: the tutorial starts again with the touch texts.
  Touch(1, TouchPhase::Began, {0.3f, 0.3f});
  harness().Step(3);
  EXPECT_EQ(tutorial.position, 0);
  // position was 0 before the touch as well, so it is the changed text that shows the switch to
  // the touch path.
  EXPECT_NE(Shown().find("roll your left thumb"), std::string::npos) << Shown();
  // Slide right, then left.
  Touch(1, TouchPhase::Moved, {0.4f, 0.3f});
  harness().Step(2);
  // 0.4 lies right of the starting 0.3 and 0.2 lies left of it, so one unbroken touch covers both
  // directions.
  Touch(1, TouchPhase::Moved, {0.2f, 0.3f});
  harness().Step(2);
  Touch(1, TouchPhase::Ended, {0.2f, 0.3f});
  harness().Step(2);
  EXPECT_EQ(tutorial.position, 1);
  // Each tap uses a new finger ID, counted from 10 to stay clear of the thumb's ID 1.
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
  // After three taps the shield has come down once; the fourth tap is the second lowering and
  // completes the step.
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

namespace {

struct WindowSize {
  int width;
  int height;
};

class TutorialPanelTest : public gametest::GameSceneTest,
                          public testing::WithParamInterface<WindowSize> {
 protected:
  // GetParam can be read here because gtest sets the parameter before it constructs the fixture.
  // The window size thus reaches the base class with its options, before a scene starts.
  TutorialPanelTest() : GameSceneTest(OptionsAt(GetParam().width, GetParam().height)) {}

  // The town of a first run, its tutorial panel up with the first step.
  game::Tutorial& ShowTheFirstStep() {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(game::Tutorial::kStartDelay + 0.5f);
    game::Tutorial& tutorial = *game::MyUI::GetUI()->tutorial;
    // An ASSERT needs a function that returns void, so this one is an EXPECT and the callers
    // assert the same condition again before they go on.
    EXPECT_TRUE(tutorial.canvasContainer->activeInHierarchy());
    return tutorial;
  }
};

// The first instruction comes up on the screen whole, scaled as the HUD is, clear of the HUD's
// top corners; the room's big title makes way for it, and it makes way for the weapon wheel.
TEST_P(TutorialPanelTest, ThePanelFitsTheScreenAndKeepsClearOfTheTitleTheCornersAndTheWheel) {
  // Does not use ShowTheFirstStep, because the title has to be seen at 0.5 s, before the panel
  // takes its place. The two waits add up to the same kStartDelay + 0.5 s.
  StartGameScene();
  BuildTheTown();
  game::MyUI& ui = *game::MyUI::GetUI();
  harness().StepSeconds(0.5f);
  ASSERT_TRUE(ui.bigRoomText->gameObject()->activeSelf()) << "the town's title is up";
  harness().StepSeconds(game::Tutorial::kStartDelay);
  game::Tutorial& tutorial = *ui.tutorial;
  ASSERT_TRUE(tutorial.canvasContainer->activeInHierarchy());
  EXPECT_FALSE(ui.bigRoomText->gameObject()->activeSelf()) << "the title made way";

  const WindowSize size = GetParam();
  const engine::Rect panel =
      tutorial.canvasContainer->GetComponent<engine::RectTransform>()->GetScreenRect();
  EXPECT_GE(panel.xMin(), 0.0f);
  EXPECT_LE(panel.xMax(), static_cast<float>(size.width));
  EXPECT_GE(panel.yMin(), 0.0f);
  EXPECT_LE(panel.yMax(), static_cast<float>(size.height));
  const float scale = tutorial.visibleText->GetComponent<engine::RectTransform>()->screenScale().y;
  // Font size times screen scale gives the size on the screen: a size of 28 at scale 0.5 would
  // just reach the 14 asked for here.
  EXPECT_GE(static_cast<float>(tutorial.visibleText->fontSize()) * scale, 14.0f);
  // ScreenText and ScreenTexture are different types, so both are cast to ScreenElement to share
  // one list.
  for (const engine::ScreenElement* corner :
       {static_cast<const engine::ScreenElement*>(
            ui.roomName ? ui.roomName->GetComponent<engine::ScreenText>() : nullptr),
        static_cast<const engine::ScreenElement*>(
            ui.heroEquipmentText->GetComponentInChildren<engine::ScreenTexture>())}) {
    // A corner that is missing or hidden has nothing for the panel to cover.
    if (!corner || !corner->gameObject()->activeInHierarchy()) continue;
    SCOPED_TRACE(corner->gameObject()->name());
    EXPECT_FALSE(panel.Overlaps(corner->GetPixelRect()));
  }

  // The key stays down while the panel is checked, because letting it go closes the wheel and
  // brings the panel back.
  harness().KeyDown(engine::KeyCode::LeftShift);
  harness().StepSeconds(0.3f);
  ASSERT_TRUE(ui.weaponWheel->IsActive());
  EXPECT_FALSE(tutorial.canvasContainer->activeInHierarchy()) << "the wheel fills the middle";
  harness().KeyUp(engine::KeyCode::LeftShift);
  harness().StepSeconds(0.3f);
  EXPECT_TRUE(tutorial.canvasContainer->activeInHierarchy());
}

// A story scene's black bars take the top and bottom of the screen: the panel, drawn over every
// screen text, would lie over the top bar, so it is away while the bars show and back after.
TEST_P(TutorialPanelTest, ThePanelIsAwayWhileAStorySceneShowsItsBlackBars) {
  game::Tutorial& tutorial = ShowTheFirstStep();
  ASSERT_TRUE(tutorial.canvasContainer->activeInHierarchy());
  game::MyUI& ui = *game::MyUI::GetUI();
  // Measured while the panel still shows, so that the bar can be compared with the place the panel
  // had before the scene hid it.
  const engine::Rect panel =
      tutorial.canvasContainer->GetComponent<engine::RectTransform>()->GetScreenRect();

  ui.cutscene->StartCutscene();
  harness().Step(2);
  ASSERT_TRUE(ui.cutsceneBlackBars->activeInHierarchy());
  // Tests the premise as well as the result: the panel has a reason to leave only if the bar
  // really reaches its place at this window size.
  EXPECT_TRUE(panel.Overlaps(ui.cutscene->blackBarTop->GetPixelRect()))
      << "where the panel stands, the top bar covers it";
  EXPECT_FALSE(tutorial.canvasContainer->activeInHierarchy()) << "away while the bars show";
  EXPECT_TRUE(tutorial.enabled()) << "the tutorial goes on after the scene";

  ui.cutscene->EndCutscene();
  // The bars need the overlay's quick cutscene time and the fade margin to go; the extra 0.2 s is
  // slack.
  harness().StepSeconds(game::BigBlackScreenOverlay::quickCutsceneDuration +
                        game::Cutscene::kFadeMargin + 0.2f);
  ASSERT_FALSE(ui.cutsceneBlackBars->activeInHierarchy());
  EXPECT_TRUE(tutorial.canvasContainer->activeInHierarchy()) << "back once the bars have gone";
}

// A fight's floating texts rise from over a hero's head, on a small window under the panel:
// the panel steps aside while they pass, so past its short fade no text is drawn under it, and
// comes back once they have gone.
TEST_P(TutorialPanelTest, ThePanelStepsAsideWhileAFloatingTextRisesUnderIt) {
  game::Tutorial& tutorial = ShowTheFirstStep();
  ASSERT_TRUE(tutorial.canvasContainer->activeInHierarchy());
  auto* group = tutorial.canvasContainer->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Alpha has to start at 1, since any lower value in the loop below is taken to mean that the
  // panel stepped aside.
  ASSERT_FLOAT_EQ(group->alpha(), 1.0f);

  // As a stun over the hero's head and its damage with it, thrice in a busy moment.
  game::Hero* hero = Hero1();
  ASSERT_NE(hero, nullptr);
  // Floating texts are found among the pool's children, which are walked again every frame because
  // the texts come, move and go as the frames pass.
  const engine::Transform* pool = game::PoolManager::Global->transform();
  bool steppedAside = false;
  bool reached = false;
  // Three hits, 30 frames apart, make 90 frames, or 1.5 s at 60 frames a second.
  for (int hit = 0; hit < 3; ++hit) {
    const engine::Vector3 head = hero->transform()->position() + engine::Vector3(0.0f, 1.5f, 0.0f);
    game::FloatingText::CreateFloatingText(head, "Stunned!", engine::Color::magenta(),
                                           game::FloatingText::StunnedFontSize, hero);
    game::FloatingText::CreateFloatingText(head, game::FloatingText::FormatDamageForText(5),
                                           engine::Color::white(),
                                           game::FloatingText::HeroTookDamageFontSize, hero);
    for (int frame = 0; frame < 30; ++frame) {
      harness().Step();
      const engine::Rect panel =
          tutorial.canvasContainer->GetComponent<engine::RectTransform>()->GetScreenRect();
      // Remembers a dip in any frame, however slight, for the check after the loop.
      steppedAside = steppedAside || group->alpha() < 1.0f;
      for (const engine::Transform* child : pool->children()) {
        const auto* text = child->gameObject()->GetComponent<game::FloatingText>();
        if (!text || !text->gameObject()->activeInHierarchy() || !text->thisGuiText) continue;
        if (!panel.Overlaps(text->thisGuiText->GetPixelRect())) continue;
        reached = true;
        // A text born under the panel shows through it only while the panel fades (and the
        // frame it is seen in).
        const float age = engine::Time::time() - text->timeStarted;
        // Age runs from the text's birth, not from its first overlap. A text that is older than
        // the fade when it reaches the panel must therefore already find alpha at 0, so the panel
        // has to react in advance.
        if (age <= game::Tutorial::kGiveWaySeconds + 1.0f / 60.0f) continue;
        SCOPED_TRACE(text->thisGuiText->text());
        EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "hit " << hit << ", frame " << frame;
      }
    }
  }
  // At 640x360 the overlap must happen, or the alpha check inside the loop would never have run
  // and the test would pass without showing anything.
  if (GetParam().height <= 360) {
    EXPECT_TRUE(reached) << "the small window's case";
  }
  // The other half of the rule: where no text came under the panel, it must have stayed at full
  // alpha throughout.
  if (!reached) {
    EXPECT_FALSE(steppedAside) << "nothing to step aside for";
  }
  // Covers the hold and the fade back, plus one second for the last texts to finish.
  harness().StepSeconds(game::Tutorial::kGiveWayHold + game::Tutorial::kGiveWaySeconds + 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "back once the texts have gone";
  EXPECT_TRUE(tutorial.canvasContainer->activeInHierarchy());
}

// 640x360 is the one size that meets the height check for the small window; at the two larger ones
// the texts may or may not reach the panel.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialPanelTest,
                         testing::Values(WindowSize{640, 360}, WindowSize{1280, 720},
                                         WindowSize{2560, 1440}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           // Gives names such as 640x360, which have just the letters and digits
                           // that gtest allows in a test name.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
