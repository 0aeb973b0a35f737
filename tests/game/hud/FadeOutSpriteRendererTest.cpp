/*
 * Runs a sprite through a timed fade and checks that it starts from the sprite's own alpha, and
 * that at the end only the fading component is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/hud/FadeOutSpriteRenderer.h"

namespace {

TEST(FadeOutSpriteRendererTest, TheSpriteFadesOverItsDurationAndTheObjectStays) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Glow", [] {
    engine::GameObject::Create("Glow")->AddComponent<engine::SpriteRenderer>()->SetColor(
        {1.0f, 1.0f, 1.0f, 0.8f});
  });
  harness.StartScene("Glow");
  engine::GameObject* glow = harness.Find("/Glow");
  auto* fade = glow->AddComponent<game::FadeOutSpriteRenderer>();
  fade->duration = 1.5f;
  const auto* sprite = glow->GetComponent<engine::SpriteRenderer>();

  // One frame to begin and 45 of 1/60 s make 0.75 s, half the duration: 0.8 falls to 0.4.
  harness.Step(46);
  EXPECT_NEAR(sprite->color().a, 0.4f, 1e-3f);
  harness.Step(46);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(glow->GetComponent<game::FadeOutSpriteRenderer>(), nullptr);
}

}  // namespace
