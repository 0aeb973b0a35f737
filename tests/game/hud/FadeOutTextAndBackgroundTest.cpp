/*
 * Checks the fade that takes a text and its background out together and then switches their object
 * off. The fixture builds one box with both parts, and the tests start fades on it with
 * ApplyToObject and count frames to known points of the one-second fade.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/Harness.h"
#include "game/hud/FadeOutTextAndBackground.h"

namespace {

class FadeOutTextAndBackgroundTest : public ::testing::Test {
 protected:
  FadeOutTextAndBackgroundTest() {
    harness_.engine().scenes().Register("Box", [] {
      engine::GameObject* box = engine::GameObject::Create("Box");
      box->AddComponent<engine::ScreenText>()->SetText("Find the flag");
      engine::GameObject::Create("Background", box)
          ->AddComponent<engine::ScreenTexture>()
          ->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    });
    harness_.StartScene("Box");
    box_ = harness_.Find("/Box");
    text_ = box_->GetComponent<engine::ScreenText>();
    // The background sits on a child object, so it is looked up through the children.
    bg_ = box_->GetComponentInChildren<engine::ScreenTexture>();
  }

  engine::testing::Harness harness_;
  engine::GameObject* box_ = nullptr;
  engine::ScreenText* text_ = nullptr;
  engine::ScreenTexture* bg_ = nullptr;
};

// An opaque text over a half-clear background: both are gone after the same second, the
// background starting from its own half.
TEST_F(FadeOutTextAndBackgroundTest, TextAndBackgroundFadeTogetherFromTheirOwnAlphas) {
  game::FadeOutTextAndBackground::ApplyToObject(box_, nullptr);
  // One frame to begin and 30 of 1/60 s make half the fade, so each alpha is halved: 1 to 0.5 and
  // 0.5 to 0.25.
  harness_.Step(31);
  EXPECT_NEAR(text_->color().a, 0.5f, 1e-3f);
  EXPECT_NEAR(bg_->color().a, 0.25f, 1e-3f);
  harness_.Step(31);
  EXPECT_FLOAT_EQ(text_->color().a, 0.0f);
  EXPECT_FLOAT_EQ(bg_->color().a, 0.0f);
  EXPECT_FALSE(box_->activeSelf());
  EXPECT_EQ(box_->GetComponent<game::FadeOutTextAndBackground>(), nullptr);
}

TEST_F(FadeOutTextAndBackgroundTest, ASecondFadeRestartsFromTheAlphasReached) {
  game::FadeOutTextAndBackground::ApplyToObject(box_, nullptr);
  harness_.Step(31);
  game::FadeOutTextAndBackground::ApplyToObject(box_, nullptr);
  harness_.Step(31);
  EXPECT_NEAR(text_->color().a, 0.25f, 1e-3f);
  EXPECT_NEAR(bg_->color().a, 0.125f, 1e-3f);
  // The first fade's end does not cut the second one short.
  harness_.Step(20);
  // The first fade began 82 frames ago, past its full second, but the second only 51 frames ago.
  // The half second below takes that one past its end too.
  EXPECT_TRUE(box_->activeSelf());
  harness_.StepSeconds(0.5f);
  EXPECT_FALSE(box_->activeSelf());
}

// A fade on a switched-off box must not even add its component.
TEST_F(FadeOutTextAndBackgroundTest, AnInactiveBoxIsLeftAlone) {
  box_->SetActive(false);
  game::FadeOutTextAndBackground::ApplyToObject(box_, nullptr);
  EXPECT_EQ(box_->GetComponent<game::FadeOutTextAndBackground>(), nullptr);
}

}  // namespace
