#include "game/hud/InteractionText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenTexture.h"

#include "engine/render/ScreenText.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/text/FontManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class InteractionTextTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    // Past the fade from black, so that the prompt can be looked at.
    BuildTheTown();
    harness().Step(120);
  }
  static game::InteractionText& Prompt() { return *UI()->interactionText; }
};

// The prompt shows the glyph of the pad button bound to Interact, in the player's family.
TEST_F(InteractionTextTest, ThePromptShowsTheGlyphOfTheInteractButtonOfThePlayersPad) {
  game::Hero* hero = Hero1();
  game::FontManager& fonts = *UI()->fontManager;
  hero->input.interact->gamepadButtonString = "P1 Y / Triangle";
  engine::ScreenText& glyph = *Prompt().controllerButton;
  // A pad-type player plays with a pad plugged in; without one the keyboard takes over.
  engine::testing::VirtualPad pad(harness().engine());

  SceneRecord().playerInputTypes = {game::LocalCoopSetupInputType::PlayStation};
  Prompt().UpdateButtonMaterial(hero);
  EXPECT_EQ(glyph.material(), fonts.ps3TriangleMaterial);
  EXPECT_TRUE(glyph.enabled());

  SceneRecord().playerInputTypes = {game::LocalCoopSetupInputType::Xbox};
  Prompt().UpdateButtonMaterial(hero);
  EXPECT_EQ(glyph.material(), fonts.xboxYMaterial);

  // At the town's statue the prompt shows, the glyph at the start of its line, in the room a
  // pad player's line leaves.
  hero->transform()->SetPosition({12.8f, 8.4f, 0.0f});
  harness().Step(20);
  game::InteractionText& prompt = Prompt();
  ASSERT_TRUE(prompt.gameObject()->activeInHierarchy());
  ASSERT_TRUE(glyph.gameObject()->activeInHierarchy());
  const engine::Rect box = prompt.background->GetScreenRect();
  const engine::Rect line = prompt.thisGuiText->GetScreenRect();
  const engine::Rect picture = glyph.GetScreenRect();
  EXPECT_GE(picture.xMin(), box.xMin());
  EXPECT_LE(picture.xMax(), line.xMin() + line.width * 0.2f);
  EXPECT_GE(picture.yMin(), box.yMin());
  EXPECT_LE(picture.yMax(), box.yMax());
  if (const char* shots = std::getenv("ASHCRONDEL_HUD_SHOTS")) {
    harness().engine().render().WriteScreenshot(std::string(shots) + "/pad-prompt.png");
  }

  // A binding without a glyph leaves the glyph without a material, and nothing is drawn.
  hero->input.interact->gamepadButtonString = "P1 Right Trigger Axis";
  Prompt().UpdateButtonMaterial(hero);
  EXPECT_EQ(glyph.material(), nullptr);
  EXPECT_FALSE(glyph.enabled());
}

}  // namespace
