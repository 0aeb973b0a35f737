/*
 * Checks that enabling the overlay's object resizes its texture inset to the 800 by 600 screen and
 * keeps the inset's corner at (3, 4), both at scene start and after a later off and on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/Harness.h"
#include "game/hud/StunOverlay.h"

namespace {

TEST(StunOverlayTest, EveryEnableStretchesTheTintOverTheScreenFromWhereItIs) {
  engine::testing::HarnessOptions options;
  options.screenWidth = 800;
  options.screenHeight = 600;
  engine::testing::Harness harness(options);
  harness.engine().scenes().Register("Stun", [] {
    engine::GameObject* go = engine::GameObject::Create("StunOverlay");
    go->AddComponent<engine::ScreenTexture>()->SetPixelInset({3.0f, 4.0f, 1.0f, 1.0f});
    go->AddComponent<game::StunOverlay>();
  });
  harness.StartScene("Stun");
  engine::GameObject* go = harness.Find("/StunOverlay");
  auto* texture = go->GetComponent<engine::ScreenTexture>();
  EXPECT_FLOAT_EQ(texture->pixelInset().width, 800.0f);

  // The scene's start has already stretched the inset, so it is shrunk again here; otherwise the
  // second enable would have nothing left to change.
  texture->SetPixelInset({3.0f, 4.0f, 1.0f, 1.0f});
  go->SetActive(false);
  // Still 1 wide, so switching off does not stretch it.
  EXPECT_FLOAT_EQ(texture->pixelInset().width, 1.0f);
  go->SetActive(true);
  const engine::Rect inset = texture->pixelInset();
  EXPECT_FLOAT_EQ(inset.x, 3.0f);
  EXPECT_FLOAT_EQ(inset.y, 4.0f);
  EXPECT_FLOAT_EQ(inset.width, 800.0f);
  EXPECT_FLOAT_EQ(inset.height, 600.0f);
}

}  // namespace
