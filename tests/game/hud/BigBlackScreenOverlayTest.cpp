#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/hud/BigBlackScreenOverlay.h"

namespace {

class BigBlackScreenOverlayTest : public ::testing::Test {
 protected:
  BigBlackScreenOverlayTest() {
    harness_.engine().scenes().Register("Overlay", [] {
      engine::GameObject::Create("Overlay")->AddComponent<game::BigBlackScreenOverlay>();
    });
    harness_.StartScene("Overlay");
    overlay_ = engine::GameObject::Find("/Overlay")->GetComponent<game::BigBlackScreenOverlay>();
  }
  engine::testing::Harness harness_;
  game::BigBlackScreenOverlay* overlay_ = nullptr;
};

TEST_F(BigBlackScreenOverlayTest, AShowHoldsBlackUntilTheNextHide) {
  overlay_->ShowOverlay();
  harness_.StepSeconds(5.0f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  EXPECT_EQ(overlay_->state, game::BigBlackScreenOverlayState::ShowingOverlay);
  overlay_->HideOverlay(nullptr);
  harness_.StepSeconds(0.6f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
  harness_.StepSeconds(0.2f);
  EXPECT_FALSE(overlay_->gameObject()->activeSelf());
}

TEST_F(BigBlackScreenOverlayTest, CutsceneFadesUseTheShortDuration) {
  overlay_->useCutsceneDuration = true;
  overlay_->HideOverlay(nullptr);
  EXPECT_FLOAT_EQ(overlay_->ssh.duration, 0.528f);
  overlay_->useCutsceneDuration = false;
  overlay_->ShowOverlay();
  EXPECT_FLOAT_EQ(overlay_->ssh.duration, 0.7f);
}

TEST_F(BigBlackScreenOverlayTest, AQuickRestartKeepsTheScreenBlack) {
  engine::GameObject::Create("QUICK_RESTART")->SetTag("QUICK_RESTART");
  overlay_->HideOverlay(nullptr);
  EXPECT_TRUE(
      harness_.LogContains("Not hiding black overlay because we just initiated a quick restart"));
  EXPECT_EQ(overlay_->state, game::BigBlackScreenOverlayState::ShowingOverlay);
  harness_.StepSeconds(1.0f);
  EXPECT_TRUE(overlay_->gameObject()->activeSelf());
}

}  // namespace
