/*
 * Checks the short colour flash on a hit: its first colour, the way back to the sprite's own
 * colour, and a second hit while it runs. The fixture's scene holds one creature whose sprite is
 * entered in the flasher, and one step passes before a test begins. The component's enabled flag
 * tells whether a flash is running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/gore/SpriteHitFlasher.h"

namespace {

const engine::Color kSkin{0.9f, 0.75f, 0.6f, 1.0f};

class SpriteHitFlasherTest : public ::testing::Test {
 protected:
  SpriteHitFlasherTest() {
    harness_.engine().scenes().Register("Flash", [] {
      engine::GameObject* go = engine::GameObject::Create("Creature");
      auto* sprite = go->AddComponent<engine::SpriteRenderer>();
      sprite->SetColor(kSkin);
      // The entry names just the sprite; its original colour is left for the component to record,
      // which the first test checks.
      go->AddComponent<game::SpriteHitFlasher>()->spriteDatas.push_back({sprite, {}});
    });
    harness_.StartScene("Flash");
    harness_.Step();
    go_ = engine::GameObject::Find("/Creature");
  }

  engine::Color Colour() const { return go_->GetComponent<engine::SpriteRenderer>()->color(); }
  game::SpriteHitFlasher& Flasher() const { return *go_->GetComponent<game::SpriteHitFlasher>(); }

  engine::testing::Harness harness_;
  engine::GameObject* go_ = nullptr;
};

TEST_F(SpriteHitFlasherTest, FlashesPaleRedAndEasesBackToTheRecordedColour) {
  EXPECT_FALSE(Flasher().enabled()) << "nothing happens before the first flash";
  EXPECT_EQ(Flasher().spriteDatas[0].origColor, kSkin);
  Flasher().FlashSprites();
  EXPECT_EQ(Colour(), game::SpriteHitFlasher::flashColor);
  harness_.StepSeconds(0.15f);
  const engine::Color midway = Colour();
  // At 0.15 s of 0.3 s the green part must lie strictly between the flash colour and the skin's
  // 0.75.
  EXPECT_GT(midway.g, game::SpriteHitFlasher::flashColor.g);
  EXPECT_LT(midway.g, kSkin.g);
  harness_.StepSeconds(0.2f);
  // After 0.15 + 0.2 = 0.35 s the flash is over, and the colour must be exactly the recorded one,
  // with no remainder from the easing.
  EXPECT_EQ(Colour(), kSkin);
  EXPECT_FALSE(Flasher().enabled());
}

TEST_F(SpriteHitFlasherTest, AHitDuringAFlashStartsItOver) {
  Flasher().FlashSprites();
  harness_.StepSeconds(0.25f);
  Flasher().FlashSprites();
  harness_.Step();
  // One frame has already eased the colour a little, hence the tolerance of 0.02.
  EXPECT_NEAR(Colour().g, game::SpriteHitFlasher::flashColor.g, 0.02f);
  harness_.StepSeconds(0.2f);
  // By now 0.45 s have passed since the first hit but little more than 0.2 s since the second, so
  // a flash that had not started over would have ended.
  EXPECT_TRUE(Flasher().enabled()) << "the second flash runs its own 0.3 s";
}

}  // namespace
