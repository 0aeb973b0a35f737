/*
 * Checks the co-op HUD by playing scenes and reading what the panels then hold. The layout test
 * builds a harness of its own for each screen size and player count. The other tests share a
 * fixture whose Start has to be called first, since panels, heroes and labels are read from the
 * running scene. Panels and heroes are paired by index, so entry 1 in both lists is player 2. A
 * change to a hero shows on his panel only after stepped frames, so steps stand between most acts
 * and their checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/ElementType.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/core/hero/RevivingAHero.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudItemPopUp.h"
#include "game/hud/PlayerHudManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::GameMode;

// A co-op game of `players` heroes at one screen size.
class CoopHudScene : public gametest::GameSceneTest {
 public:
  // The game info is kept before the scene starts, so that the scene comes up with this many
  // heroes; the three frames let the HUD settle before a test reads it.
  void Start(int players) {
    KeepNewGameInfo(GameMode::LocalCoop, players, players);
    StartGameScene();
    harness().Step(3);
  }
  // Hands out plain pointers that own nothing, in the order of the manager's list. They are good
  // only while the current scene's HUD lives.
  static std::vector<game::PlayerHud*> Panels() {
    std::vector<game::PlayerHud*> panels;
    for (const auto& hud : UI()->playerHudManager->huds) panels.push_back(hud.get());
    return panels;
  }
};

class CoopHudTest : public CoopHudScene {};

struct ScreenCase {
  int width;
  int height;
};

// The panels at several window sizes: inside the screen, apart, in a row centred on it.
TEST(CoopHudLayoutTest, PanelsFitSideBySideCentredAtEveryScreenSize) {
  // The first three sizes are all 16:9 and share a layout width of 1280. Only 1280 x 800 changes
  // it, to 720 * 1280 / 800 = 1152.
  const ScreenCase screens[] = {{1280, 720}, {640, 360}, {1920, 1080}, {1280, 800}};
  for (const ScreenCase& screen : screens) {
    for (int players = 2; players <= 4; ++players) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " +
                   std::to_string(players) + " players");
      // The screen size is handed over when the harness is built, so each of the twelve
      // combinations needs a new one.
      engine::testing::HarnessOptions options;
      options.content = game::RegisterContent;
      options.screenWidth = screen.width;
      options.screenHeight = screen.height;
      engine::testing::Harness harness(options);
      gametest::KeepNewGameInfo(GameMode::LocalCoop, players, players);
      harness.StartScene("Dungeon-Day14");
      harness.Step(3);
      const auto& huds = game::MyUI::GetUI()->playerHudManager->huds;
      // Has to stop the test on a mismatch: front() and back() below need at least one panel.
      ASSERT_EQ(huds.size(), static_cast<size_t>(players));
      std::vector<engine::Rect> rects;
      for (const auto& hud : huds) rects.push_back(hud->background->GetScreenRect());
      // Layout pixels: the HUD is laid out at 720 lines and scaled to the window's height.
      const float w = 720.0f * static_cast<float>(screen.width) / static_cast<float>(screen.height);
      for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].x, 0.0f) << "panel " << i + 1;
        EXPECT_LE(rects[i].x + rects[i].width, w) << "panel " << i + 1;
        EXPECT_GT(rects[i].y, 0.0f) << "panel " << i + 1;
        if (i > 0) {
          // Measured from the right edge of the panel before, so this also proves that the list
          // runs from left to right.
          EXPECT_NEAR(rects[i].x - (rects[i - 1].x + rects[i - 1].width), 10.0f, 1.0f)
              << "gap before panel " << i + 1;
        }
      }
      const float left = rects.front().x;
      const float right = w - (rects.back().x + rects.back().width);
      // Equal margins on both sides mean the row is centred, whatever the panels' own width.
      EXPECT_NEAR(left, right, 1.5f);
      if (screen.width == 1280 && screen.height == 720 && players == 2) {
        // Two panels share a gap of 10 round the middle at 640, so the first ends at 635 and the
        // second starts at 645.
        EXPECT_NEAR(rects[0].x, 640.0f - 5.0f - rects[0].width, 0.5f);
        EXPECT_NEAR(rects[1].x, 645.0f, 0.5f);
      }
    }
  }
}

TEST_F(CoopHudTest, EachPlayerHasItsColourOnLabelPanelAndGlowAndItsNameOnThePanel) {
  Start(4);
  // Each row names fields, not colours: the expected value is read from the player's own
  // component. The test pins which colour goes to which player and leaves the shades free to
  // change.
  const struct {
    engine::Color game::PlayerHud::*panel;
    engine::Color game::PlayerIndicator::*label;
    engine::Color game::HeroMultiplayerGlow::*glow;
  } expected[] = {
      {&game::PlayerHud::backgroundGreen, &game::PlayerIndicator::green,
       &game::HeroMultiplayerGlow::green},
      {&game::PlayerHud::backgroundBlue, &game::PlayerIndicator::blue,
       &game::HeroMultiplayerGlow::blue},
      {&game::PlayerHud::backgroundYellow, &game::PlayerIndicator::yellow,
       &game::HeroMultiplayerGlow::yellow},
      {&game::PlayerHud::backgroundPurple, &game::PlayerIndicator::purple,
       &game::HeroMultiplayerGlow::purple},
  };
  const auto panels = Panels();
  ASSERT_EQ(panels.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("player " + std::to_string(i + 1));
    game::PlayerHud& hud = *panels[i];
    game::Hero& hero = *SceneRecord().heroes[i];
    // Compares addresses, so a panel bound to another hero with equal health would still fail.
    EXPECT_EQ(hud.hero.get(), &hero);
    EXPECT_EQ(hud.nameText->text(), "P" + std::to_string(i + 1));
    EXPECT_EQ(hud.background->color(), hud.*(expected[i].panel));
    game::PlayerIndicator& label = *UI()->playerIndicators[i];
    EXPECT_TRUE(label.gameObject()->activeInHierarchy());
    EXPECT_EQ(label.texture->color(), label.*(expected[i].label));
    EXPECT_EQ(hero.multiplayerGlow->sr->color(), (*hero.multiplayerGlow).*(expected[i].glow));
    EXPECT_EQ(hud.healthText->text(),
              std::to_string(hero.health) + " / " + std::to_string(hero.maxHealth));
  }
  EXPECT_FALSE(UI()->singleplayerHUD->activeSelf());
}

TEST_F(CoopHudTest, AHitGlowsAndShakesOnlyThatPlayersPanel) {
  Start(2);
  game::Hero& hero2 = *SceneRecord().heroes[1];
  harness().StepSeconds(0.5f);
  hero2.DealDamage(10, game::ElementType::Physical);
  // The glow is caught while it is still fading: five frames after the hit it must be above 0.3,
  // and two seconds later exactly zero.
  harness().Step(5);
  const auto panels = Panels();
  EXPECT_GT(panels[1]->damageGlow->color().a, 0.3f);
  EXPECT_EQ(panels[0]->damageGlow->color().a, 0.0f);
  EXPECT_EQ(panels[1]->healthText->text(),
            std::to_string(hero2.health) + " / " + std::to_string(hero2.maxHealth));
  // Player 1 was not hit, so his bar serves as the full width to compare with.
  const engine::Rect bar = panels[1]->healthBar->pixelInset();
  const engine::Rect full = panels[0]->healthBar->pixelInset();
  EXPECT_LT(bar.width, full.width);
  harness().StepSeconds(2.0f);
  EXPECT_EQ(panels[1]->damageGlow->color().a, 0.0f);
}

TEST_F(CoopHudTest, TheItemBoxShowsOverItsPanelForThreeSeconds) {
  Start(3);
  game::PlayerHud& hud = *Panels()[2];
  game::PlayerHudItemPopUp& box = *hud.itemPopUp;
  EXPECT_FALSE(box.gameObject()->activeSelf());
  box.SetText("Katana", engine::Color::white(), 2, "A blade", nullptr, hud.hero.get());
  harness().Step(2);
  ASSERT_TRUE(box.gameObject()->activeSelf());
  const engine::Rect panel = hud.background->GetScreenRect();
  const engine::Rect popUp = box.background->GetScreenRect();
  // The lower edge is the smaller of y and y + height, which holds for a box with a negative
  // height too.
  EXPECT_GT(std::min(popUp.y, popUp.y + popUp.height), panel.y + panel.height)
      << "the box sits above its panel";
  EXPECT_NEAR(popUp.x, panel.x, 1.0f);
  harness().StepSeconds(2.0f);
  // A second item restarts the three seconds.
  box.SetText("Axe", engine::Color::white(), 1, "", nullptr, hud.hero.get());
  // By now 4.5 s have passed since the first item but only 2.5 s since the second, so the box is
  // open only if the timer restarted. The 0.6 s below bring the second item to 3.1 s.
  harness().StepSeconds(2.5f);
  EXPECT_TRUE(box.gameObject()->activeSelf());
  EXPECT_EQ(box.title->text().find("Axe") != std::string::npos, true);
  harness().StepSeconds(0.6f);
  EXPECT_FALSE(box.gameObject()->activeSelf());
}

TEST_F(CoopHudTest, ALongPromptIsCutToThePanelsWidth) {
  Start(2);
  game::PlayerHud& hud = *Panels()[1];
  game::InteractionText& prompt = *hud.interactionText;
  // The prompt is switched on and filled by hand, so no object to interact with is needed.
  prompt.gameObject()->SetActive(true);
  prompt.thisGuiText->SetText("Press and hold to do something very long indeed with the chest");
  // The hero hides a prompt it has no object for at its next step: the panel's own late step
  // is what is looked at here.
  hud.LateUpdate();
  EXPECT_LE(prompt.background->GetScreenRect().width, hud.background->GetScreenRect().width);
  const std::string shown = prompt.thisGuiText->text();
  // Counts back three characters from the end, so the cut text must keep at least that many.
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_GT(prompt.background->GetScreenRect().y, hud.background->GetScreenRect().y);
}

// A fallen hero is stood up again by another holding Interact over him; both panels show it.
TEST_F(CoopHudTest, AFallenHeroIsRevivedByAnotherAndThePanelsShowIt) {
  Start(2);
  BuildTheTown();
  harness().StepSeconds(1.0f);
  game::Hero& reviver = *SceneRecord().heroes[0];
  game::Hero& fallen = *SceneRecord().heroes[1];
  // Health is written directly instead of through DealDamage, so the hero's own frames have to
  // notice the zero and let him fall.
  fallen.health = 0;
  harness().Step(3);
  // If he never fell, the checks on his revival would pass without one.
  ASSERT_FALSE(fallen.isAlive);
  EXPECT_EQ(Panels()[1]->healthText->text(), "0 / " + std::to_string(fallen.maxHealth));
  // The reviver must stand in the fallen hero's trigger before the key goes down; the five frames
  // let that contact register.
  reviver.transform()->SetPosition(fallen.reviveTrigger->transform()->position());
  harness().Step(5);
  // Read from the reviver's own input, so the press counts as his and not the other player's.
  const int interact = reviver.input.interact->keyboardKeyCode;
  harness().KeyDown(interact);
  harness().Step(2);
  // The key stays down throughout: letting go earlier would cut the hold that brings the hero
  // back.
  harness().StepSeconds(3.6f);
  harness().KeyUp(interact);
  harness().Step(2);
  EXPECT_TRUE(fallen.isAlive);
  EXPECT_GT(fallen.health, 0);
  EXPECT_EQ(Panels()[1]->healthText->text(),
            std::to_string(fallen.health) + " / " + std::to_string(fallen.maxHealth));
  EXPECT_EQ(Panels()[0]->healthText->text(),
            std::to_string(reviver.health) + " / " + std::to_string(reviver.maxHealth));
}

}  // namespace
