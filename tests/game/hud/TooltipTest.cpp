/*
 * Runs the tooltip on a hand-built object inside the game scene. The fixture wires up the title,
 * background and paragraph template, and the test then sets the text through a static call and
 * reads the results back from the component.
 */
#include "game/hud/Tooltip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/Tags.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class TooltipTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step();
    engine::GameObject* go = engine::GameObject::Create("Tooltip");
    go->SetTag(game::tags::kTooltip);
    tooltip_ = go->AddComponent<game::Tooltip>();
    tooltip_->title = go->AddComponent<engine::ScreenText>();
    tooltip_->background =
        engine::GameObject::Create("Background", go)->AddComponent<engine::ScreenTexture>();
    engine::GameObject* paragraph = engine::GameObject::Create("Paragraph");
    paragraph->AddComponent<engine::ScreenText>();
    // The template stays inactive so that its own empty text takes no part in the scene.
    paragraph->SetActive(false);
    tooltip_->paragraphPrefab = paragraph;
  }
  game::Tooltip* tooltip_ = nullptr;
};

TEST_F(TooltipTest, TheTextSplitsIntoParagraphsStackedUnderTheTitle) {
  game::Tooltip::UpdateTooltipText("Title", "First line.\u00b8Second, longer line.", nullptr);
  ASSERT_EQ(tooltip_->paragraphs.size(), 2u);
  EXPECT_EQ(tooltip_->paragraphs[1]->text(), "Second, longer line.");
  EXPECT_LT(tooltip_->paragraphs[1]->pixelOffset().y, tooltip_->paragraphs[0]->pixelOffset().y);
  const engine::Rect box = tooltip_->background->pixelInset();
  // The longer second paragraph sets the width: at 130.6 pixels wide, the box would be 130 + 20 =
  // 150.
  EXPECT_FLOAT_EQ(box.width, std::floor(tooltip_->paragraphs[1]->GetScreenRect().width) + 20.0f);
  EXPECT_LT(box.height, 0.0f) << "the box hangs down";

  game::Tooltip::UpdateTooltipText("Title", "Only one.", nullptr);
  harness().Step();
  EXPECT_EQ(tooltip_->paragraphs.size(), 1u) << "the old paragraphs are replaced";
}

}  // namespace
