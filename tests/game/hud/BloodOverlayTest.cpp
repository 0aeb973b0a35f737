/*
 * Tests the red flash shown when a hero is hit. Enable switches the object on, stretches its
 * texture to the size of the screen and sets the alpha to 0.2, which then falls evenly to nothing
 * over one second of game time. A new hit starts that second again, and a paused game stops it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/hud/BloodOverlay.h"

namespace {

class BloodOverlayTest : public ::testing::Test {
 protected:
  BloodOverlayTest() {
    harness_.engine().scenes().Register("Blood", [] {
      engine::GameObject* go = engine::GameObject::Create("BloodOverlay");
      // A small texture somewhere: a hit must stretch it over the screen from where it is.
      go->AddComponent<engine::ScreenTexture>()->SetPixelInset({5.0f, 7.0f, 10.0f, 10.0f});
      go->AddComponent<game::BloodOverlay>();
    });
    harness_.StartScene("Blood");
    blood_ = engine::GameObject::Find("/BloodOverlay")->GetComponent<game::BloodOverlay>();
    // The component is looked up first and the object switched off afterwards, so the tests also
    // prove that Enable turns it on.
    blood_->gameObject()->SetActive(false);
  }
  float Alpha() const { return blood_->thisGuiTexture->color().a; }

  engine::testing::Harness harness_;
  game::BloodOverlay* blood_ = nullptr;
};

TEST_F(BloodOverlayTest, AHitFlashesTheWholeScreenAndFadesOverASecond) {
  blood_->Enable();
  ASSERT_TRUE(blood_->thisGuiTexture);
  EXPECT_TRUE(blood_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  const engine::Rect inset = blood_->thisGuiTexture->pixelInset();
  EXPECT_FLOAT_EQ(inset.x, 5.0f);
  EXPECT_FLOAT_EQ(inset.y, 7.0f);
  EXPECT_FLOAT_EQ(inset.width, 1280.0f);
  EXPECT_FLOAT_EQ(inset.height, 720.0f);

  // Half of the second has passed after 30 frames, so 0.2 has dropped to 0.1. The flash is still
  // there after 59 frames and gone after 61, which leaves the exact last frame open.
  harness_.Step(30);
  EXPECT_NEAR(Alpha(), 0.1f, 1e-4f);
  harness_.Step(29);
  EXPECT_TRUE(blood_->gameObject()->activeSelf());
  harness_.Step(2);
  EXPECT_FALSE(blood_->gameObject()->activeSelf());
}

TEST_F(BloodOverlayTest, ASecondHitRestartsTheFlash) {
  blood_->Enable();
  harness_.StepSeconds(0.5f);
  blood_->Enable();
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  // This is 1.4 s after the first hit but only 0.9 s after the second, so the flash is visible
  // only if its timer was restarted.
  harness_.StepSeconds(0.9f);
  EXPECT_TRUE(blood_->gameObject()->activeSelf());
}

TEST_F(BloodOverlayTest, TheFlashFreezesWhileTheGameIsPaused) {
  blood_->Enable();
  engine::Time::SetTimeScale(0.0f);
  harness_.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  // The time scale is static, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
