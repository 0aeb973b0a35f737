/*
 * Tests the black screen that covers scene changes: its alpha over time, its effect on the sound,
 * and the cases in which a hide is changed or refused. Most tests use a bare scene with a canvas
 * image, where each fade is compared with a curve computed here from the frame count. The last two
 * run in the game scene, where the first reveal and the heroes' soul groups come into play.
 * ShowOverlay and HideOverlay only start a fade, so the clock has to be stepped before its
 * progress can be read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Canvas.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/UIImage.h"
#include "engine/testing/Harness.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"
#include "game/progression/SoulGroup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BigBlackScreenOverlayTest : public ::testing::Test {
 protected:
  BigBlackScreenOverlayTest() {
    harness_.engine().scenes().Register("Overlay", [] {
      engine::GameObject* go = engine::GameObject::Create("Overlay");
      go->AddComponent<engine::Canvas>();
      auto* image = engine::GameObject::Create("Image", go)->AddComponent<engine::UIImage>();
      // Made clear on purpose: the overlay's creation must make it black.
      image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
      go->AddComponent<game::BigBlackScreenOverlay>()->canvasOverlay = image;
    });
    harness_.StartScene("Overlay");
    overlay_ = engine::GameObject::Find("/Overlay")->GetComponent<game::BigBlackScreenOverlay>();
  }
  float CanvasAlpha() const { return overlay_->canvasOverlay->color().a; }
  // The alpha a fade shows after `frames` frames of the running fade.
  static float Curve(float from, float to, int frames, float duration) {
    // For 10 frames of a 0.7 s fade, t = 10 / 42 = 0.238, and t * t * (3 - 2t) gives about 0.143.
    // A show is then at 0.143 and a hide at 0.857.
    return engine::Mathf::SmoothStep(from, to, static_cast<float>(frames) * kFrame / duration);
  }

  engine::testing::Harness harness_;
  game::BigBlackScreenOverlay* overlay_ = nullptr;
};

TEST_F(BigBlackScreenOverlayTest, TheSceneStartsBlackAndStaysBlackUntilTheFirstHide) {
  EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
  harness_.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
}

TEST_F(BigBlackScreenOverlayTest, AShowHoldsBlackUntilTheNextHide) {
  overlay_->ShowOverlay();
  harness_.StepSeconds(5.0f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
  EXPECT_EQ(overlay_->state, game::BigBlackScreenOverlayState::ShowingOverlay);
  overlay_->HideOverlay(nullptr);
  // At 0.6 s the 0.7 s fade is still running, so the object must be active. At 0.8 s it is over,
  // and the overlay has switched its own object off.
  harness_.StepSeconds(0.6f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  harness_.StepSeconds(0.2f);
  EXPECT_FALSE(overlay_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(CanvasAlpha(), 0.0f);
}

// Both fades follow the smooth-step curve over 0.7 s: half black at half time.
TEST_F(BigBlackScreenOverlayTest, FadesFollowTheSmoothStepCurve) {
  struct Case {
    bool show;
    int frames;
  };
  // The frame counts fall early in the fade, at its middle and at its end, since 42 frames at 60 a
  // second are 0.7 s.
  for (const Case c : {Case{true, 10}, Case{true, 21}, Case{true, 42}, Case{false, 10},
                       Case{false, 21}, Case{false, 42}}) {
    SCOPED_TRACE(testing::Message() << (c.show ? "show" : "hide") << " after " << c.frames);
    // Each case first runs the opposite fade for a full second, longer than 0.7 s, so that the
    // measured fade starts from a finished state whatever the case before it left behind.
    if (c.show) {
      overlay_->HideOverlay(nullptr);
      harness_.StepSeconds(1.0f);
      overlay_->ShowOverlay();
    } else {
      overlay_->ShowOverlay();
      harness_.StepSeconds(1.0f);
      overlay_->HideOverlay(nullptr);
    }
    harness_.Step(c.frames);
    EXPECT_NEAR(CanvasAlpha(),
                c.show ? Curve(0.0f, 1.0f, c.frames, 0.7f) : Curve(1.0f, 0.0f, c.frames, 0.7f),
                1e-3f);
  }
  // Checks the helper itself at the midpoint: 21 frames are 0.35 s, half of the fade.
  EXPECT_NEAR(Curve(0.0f, 1.0f, 21, 0.7f), 0.5f, 1e-3f);
}

// A show while hiding starts again from clear, not from where the hide had got to.
TEST_F(BigBlackScreenOverlayTest, AShowDuringAHideStartsFromTheOtherEnd) {
  overlay_->HideOverlay(nullptr);
  harness_.Step(21);
  ASSERT_NEAR(CanvasAlpha(), 0.5f, 1e-3f);
  overlay_->ShowOverlay();
  harness_.Step(1);
  // One frame into a fresh show the alpha is about 0.0017. A show that carried on from the hide
  // would be near 0.5, far outside the tolerance.
  EXPECT_NEAR(CanvasAlpha(), Curve(0.0f, 1.0f, 1, 0.7f), 1e-3f);
}

TEST_F(BigBlackScreenOverlayTest, ANormalFadeTakesTheSoundAndTheNextHideRestoresIt) {
  overlay_->ShowOverlay();
  harness_.Step(21);
  // The volume runs against the alpha: half at half time and silent once the screen is black.
  EXPECT_NEAR(engine::AudioListener::volume(), 0.5f, 1e-3f);
  harness_.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  overlay_->HideOverlay(nullptr);
  harness_.Step(1);
  // The sound returns in full on the first frame of the hide and does not fade in with the
  // picture.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(BigBlackScreenOverlayTest, ACutsceneFadeLeavesTheSoundAlone) {
  // 0.8 is neither silence nor full volume, so the last check would catch both a fade to 0 and a
  // reset to 1.
  engine::AudioListener::SetVolume(0.8f);
  overlay_->useCutsceneDuration = true;
  overlay_->ShowOverlay();
  harness_.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
  overlay_->HideOverlay(nullptr);
  harness_.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
}

TEST_F(BigBlackScreenOverlayTest, CutsceneFadesUseTheShortDuration) {
  overlay_->useCutsceneDuration = true;
  overlay_->HideOverlay(nullptr);
  EXPECT_FLOAT_EQ(overlay_->ssh.duration, 0.528f);
  // 0.5 s lies just short of the 0.528 s fade and 0.55 s just past it, so the two checks enclose
  // its end.
  harness_.StepSeconds(0.5f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  harness_.StepSeconds(0.05f);
  EXPECT_FALSE(overlay_->gameObject()->activeSelf());
  // The flag is read when a fade starts, so clearing it gives the next show the normal duration
  // again.
  overlay_->useCutsceneDuration = false;
  overlay_->ShowOverlay();
  EXPECT_FLOAT_EQ(overlay_->ssh.duration, 0.7f);
}

TEST_F(BigBlackScreenOverlayTest, AQuickRestartKeepsTheScreenBlack) {
  // The tagged object must exist before HideOverlay is called, because its presence is what makes
  // the overlay refuse the hide and stay in the showing state.
  engine::GameObject::Create("QUICK_RESTART")->SetTag(game::tags::kQuickRestart);
  overlay_->HideOverlay(nullptr);
  EXPECT_TRUE(
      harness_.LogContains("Not hiding black overlay because we just initiated a quick restart"));
  EXPECT_EQ(overlay_->state, game::BigBlackScreenOverlayState::ShowingOverlay);
  harness_.StepSeconds(1.0f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
}

// The game scene: black from its first frame until the first room is revealed.
class BigBlackScreenOverlaySceneTest : public gametest::GameSceneTest {};

TEST_F(BigBlackScreenOverlaySceneTest, TheGameStartsBlackAndTheFirstRevealLiftsIt) {
  StartGameScene();
  game::BigBlackScreenOverlay& overlay = *UI()->bigBlackScreenOverlay;
  ASSERT_TRUE(overlay.screenOverlay);
  harness().Step(10);
  EXPECT_TRUE(overlay.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(overlay.alpha(), 1.0f);
  // Far more frames than the home town takes to build and reveal.
  for (int i = 0; i < 600 && overlay.state != game::BigBlackScreenOverlayState::HidingOverlay;
       ++i) {
    harness().Step(1);
  }
  // Tells a reveal that began from a loop that merely ran out of its 600 frames.
  ASSERT_EQ(overlay.state, game::BigBlackScreenOverlayState::HidingOverlay);
  harness().StepSeconds(0.8f);
  EXPECT_FALSE(overlay.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(overlay.alpha(), 0.0f);
}

TEST_F(BigBlackScreenOverlaySceneTest, AHideSendsEveryHerosSoulGroupsHome) {
  StartGameScene();
  game::Hero& hero = *Hero1();
  // A point is created only if the hero has none, so the test works with either setup.
  if (!hero.soulGroupPoint) hero.soulGroupPoint = engine::GameObject::Create("SoulGroupPoint");
  hero.soulGroupPoint->transform()->SetPosition({4.0f, 5.0f, 0.0f});
  auto* group = engine::GameObject::Create("SoulGroup")->AddComponent<game::SoulGroup>();
  // The group starts far from the point, so equal positions afterwards prove that it was moved.
  group->transform()->SetPosition({-40.0f, 0.0f, 0.0f});
  hero.soulGroups.emplace_back(group);
  UI()->bigBlackScreenOverlay->HideOverlay(&hero);
  // No frame is stepped in between: HideOverlay itself must move the groups before it returns.
  EXPECT_EQ(group->transform()->position(), hero.soulGroupPoint->transform()->position());
  EXPECT_EQ(UI()->bigBlackScreenOverlay->hero.get(), &hero);
}

}  // namespace
