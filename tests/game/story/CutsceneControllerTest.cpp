/*
 * Plays a three-step scene inside the running game scene and checks, after each key press or
 * stretch of stepped time, how far it has come. ThreeStepScene supplies the steps, while the
 * fixture builds the town, the disabled scene component and its anchor. The tests call StartScene
 * and then read the sequence index, the subtitle screen, the bars and the hero's freedom to act.
 * Build has to run before scene_ is used. Typing, timers, pans and fades move only as the harness
 * steps, so each wait is chosen to fall just before or just after an expected change.
 */
#include "game/story/CutsceneController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputControlType.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/camera/CameraContainer.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/story/Cutscene.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeySpace = 32;
constexpr const char* kLine = "Hello there, hero.";
constexpr float kEventSeconds = 0.5f;
constexpr float kPanSeconds = 1.0f;
constexpr float kPanSize = 4.0f;

// A scene of three steps: a typed line, a timed event, and a silent pan to its anchor.
class ThreeStepScene : public game::CutsceneController {
  ENGINE_COMPONENT(ThreeStepScene)

 public:
  int finishes = 0;

  // Pairs the string that step 1 gives to Invoke with the member to call; the two spellings have
  // to agree.
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{
        engine::Method("EventIsOver", &ThreeStepScene::EventIsOver)};
    return table;
  }
  int GetTotalSequences() override { return 3; }
  void BeginNextSequence() override {
    // The step number is read only after AdvanceSequence has moved it on; a false result means
    // that no step is started.
    if (!AdvanceSequence()) return;
    switch (sequence) {
      case 0:
        subtitle = kLine;
        UpdateCutscene();
        break;
      case 1:
        cutscene->isPlayingEvent = true;
        Invoke("EventIsOver", kEventSeconds);
        break;
      case 2:
        // With an empty subtitle there is nothing to type, so only the pan holds this step back.
        subtitle.clear();
        cutscene->PanToTarget(anchor.get(), kPanSize, kPanSeconds);
        UpdateCutscene();
        break;
      default:
        break;
    }
  }
  void Finish() override { ++finishes; }
  void EventIsOver() {
    // The flag is cleared before advancing, so step 2 does not begin as if the event were still
    // playing.
    cutscene->isPlayingEvent = false;
    BeginNextSequence();
  }
};

class CutsceneControllerTest : public gametest::GameSceneTest {
 protected:
  // The game scene with its town, and the scene object ready to start.
  void Build() {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
    engine::GameObject* go = engine::GameObject::Create("ThreeStepScene");
    scene_ = go->AddComponent<ThreeStepScene>();
    scene_->SetEnabled(false);
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition(Hero1()->transform()->position() +
                                     engine::Vector3{5.0f, 2.0f, 0.0f});
    scene_->anchor = anchor;
  }
  game::Cutscene& screen() { return *UI()->cutscene; }
  bool BarsShown() { return UI()->cutsceneBlackBars->activeSelf(); }
  void Press() { harness().TapKey(kKeySpace); }

  ThreeStepScene* scene_ = nullptr;
};

TEST_F(CutsceneControllerTest, PressesStepThroughTypedLinesWhileTimedEventsAndPansMoveOnAlone) {
  Build();
  game::Hero& hero = *Hero1();
  scene_->StartScene(&hero);
  EXPECT_EQ(hero.cutsceneController.get(), scene_);
  EXPECT_FALSE(hero.CanDoStuff());
  EXPECT_FALSE(hero.CanTakeDamage()) << "while the bars show";
  EXPECT_TRUE(BarsShown());
  EXPECT_EQ(scene_->sequence, 0);
  EXPECT_EQ(screen().substringPosition, 1);
  // Letters still to come sit inside the black tag. At position 1 it wraps the whole line; once
  // typing is over it is empty.
  EXPECT_EQ(screen().dialogue->text(), std::string("<color=black>") + kLine + "</color>")
      << "the whole line is laid out from the first tick";
  EXPECT_FLOAT_EQ(screen().blackBarBottom->pixelInset().height, 0.25f * 720.0f);
  EXPECT_FLOAT_EQ(screen().blackBarTop->pixelInset().height, -0.25f * 720.0f);

  // Too early to hurry: the line types on at its own pace.
  Press();
  EXPECT_FALSE(screen().hurryUp);
  EXPECT_EQ(scene_->sequence, 0);
  while (screen().substringPosition < 4) harness().Step(1);
  Press();
  harness().Step(2);
  EXPECT_FALSE(screen().isWritingDialogue) << "the rest showed at the next tick";
  EXPECT_EQ(screen().dialogue->text(), std::string(kLine) + "<color=black></color>");
  EXPECT_EQ(scene_->sequence, 0) << "hurrying does not advance";

  // Step 1 waits for its timer; presses do nothing meanwhile.
  Press();
  EXPECT_EQ(scene_->sequence, 1);
  Press();
  // 0.4 s falls short of the 0.5 s timer; the next 0.15 s brings the total to 0.55 s, just past
  // it.
  harness().StepSeconds(kEventSeconds - 0.1f);
  EXPECT_EQ(scene_->sequence, 1);
  harness().StepSeconds(0.15f);
  EXPECT_EQ(scene_->sequence, 2) << "the timer moved the scene on";

  // A silent step is typed at once, but the pan holds the scene until it is over.
  EXPECT_FALSE(screen().isWritingDialogue);
  // During the pan the screen stays enabled although nothing is being typed, so this flag is what
  // shows that the step is still busy.
  EXPECT_TRUE(screen().enabled());
  Press();
  EXPECT_EQ(scene_->sequence, 2);
  harness().StepSeconds(kPanSeconds);
  EXPECT_FALSE(screen().enabled());
  EXPECT_NEAR(engine::Camera::main()->orthographicSize(), kPanSize, 1e-3f);

  // The press after the last step ends it under a quick black fade.
  Press();
  EXPECT_FALSE(scene_->isRunning);
  EXPECT_TRUE(BarsShown()) << "the bars stay until the screen is black";
  EXPECT_TRUE(UI()->bigBlackScreenOverlay->useCutsceneDuration);
  // Finish has to come between 0.5 s and 0.7 s after the press, and the bars and the hero's
  // controller are let go by then.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(scene_->finishes, 0);
  EXPECT_FALSE(hero.CanDoStuff());
  harness().StepSeconds(0.2f);
  EXPECT_EQ(scene_->finishes, 1);
  EXPECT_FALSE(BarsShown());
  EXPECT_EQ(hero.cutsceneController.get(), nullptr);
  EXPECT_FALSE(UI()->bigBlackScreenOverlay->useCutsceneDuration);
  EXPECT_TRUE(UI()->cameraContainer->enabled());
  harness().StepSeconds(0.6f);
  EXPECT_TRUE(hero.CanDoStuff()) << "play goes on";
}

TEST_F(CutsceneControllerTest, OnlyTheCommandingHerosPressesMoveTheScene) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  engine::testing::VirtualPad pad(harness().engine());
  Build();
  game::Hero& hero2 = *HeroAt("/Hero2");
  SceneRecord().playerInputTypes[1] = game::LocalCoopSetupInputType::Xbox;
  hero2.inputDevice = pad.device();

  scene_->StartScene(Hero1());
  EXPECT_EQ(hero2.cutsceneController.get(), scene_) << "every hero is held";
  EXPECT_FALSE(hero2.CanDoStuff());
  // The line must be fully typed first. Otherwise a press could at most hurry it, and an unchanged
  // sequence would prove nothing about whose press it was.
  harness().StepSeconds(1.0f);
  ASSERT_FALSE(screen().isWritingDialogue);
  pad.Press(engine::InputControlType::Action1);
  harness().Step(1);
  pad.Release(engine::InputControlType::Action1);
  harness().Step(1);
  EXPECT_EQ(scene_->sequence, 0);
  // The same state advances on the first hero's key, which shows that the scene was ready and had
  // ignored the pad.
  Press();
  EXPECT_EQ(scene_->sequence, 1);
}

}  // namespace
