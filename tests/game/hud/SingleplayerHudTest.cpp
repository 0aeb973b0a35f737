/*
 * Checks the single-player HUD by changing the hero's state, stepping the harness and reading back
 * the texts, colours and pixel positions that the HUD produced. Layout expectations are built from
 * measured text widths plus fixed gaps, so they hold whatever the font measures. The main fixture
 * starts the game scene before each test, while the heart gradient runs in a tiny scene of its own
 * and the co-op warning starts a two-player game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ElementType.h"
#include "game/core/PoolManager.h"
#include "game/core/hero/HeroHealthWarning.h"
#include "game/hud/GuiIconGlow.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroHealthText.h"
#include "game/hud/HeroHeartGradient.h"
#include "game/hud/MyUI.h"
#include "game/hud/WarningMessage.h"
#include "game/menu/MassiveGui.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class SingleplayerHudTest : public gametest::GameSceneTest {
 protected:
  // The two steps let the HUD fill its texts and positions before a test reads them.
  void SetUp() override {
    StartGameScene();
    harness().Step(2);
  }

  static game::HeroHealthText& HealthBox() {
    return *UI()->heroHealthText->GetComponent<game::HeroHealthText>();
  }
  static game::HeroCollectablesText& Row() { return *UI()->collectablesText; }
  static game::WarningMessage& Warning() {
    return *UI()->warningMessageObject->GetComponent<game::WarningMessage>();
  }
  // Texts keep their position in pixelOffset and textures in pixelInset; the overloads let layout
  // checks treat both alike.
  static float X(const engine::ScreenText* t) { return t->pixelOffset().x; }
  static float W(const engine::ScreenText* t) { return t->GetScreenRect().width; }
  static float X(const engine::ScreenTexture* t) { return t->pixelInset().x; }
};

TEST_F(SingleplayerHudTest, HealthBoxShowsHealthAndAttackAndReddensWhenHurt) {
  game::Hero* hero = Hero1();
  game::HeroHealthText& box = HealthBox();
  // The line starts with six spaces, so a maximum of 100 reads "      100 / 100".
  const std::string full =
      "      " + std::to_string(hero->maxHealth) + " / " + std::to_string(hero->maxHealth);
  EXPECT_EQ(box.thisGuiText->text(), full);
  EXPECT_EQ(box.attackPowerText->text(), std::to_string(hero->GetCurrentBaseDamageWithWeapon()));
  EXPECT_GT(hero->GetCurrentBaseDamageWithWeapon(), 0);
  const engine::Color healthy = box.background->color();

  // A fifth of the maximum hurts without killing. The text is compared with the health that is
  // really left, so the test does not depend on how much of the hit gets through.
  hero->DealDamage(hero->maxHealth / 5, game::ElementType::Physical);
  harness().Step();
  EXPECT_EQ(box.thisGuiText->text(),
            "      " + std::to_string(hero->health) + " / " + std::to_string(hero->maxHealth));
  // Without this, a hit that did nothing would still pass the text check above.
  EXPECT_LT(hero->health, hero->maxHealth);
  // Redder: the blend moves from the normal colour towards the red one.
  EXPECT_GT(box.background->color().r, healthy.r);

  // The sword and the attack follow the health line's right edge.
  const engine::Rect healthRect = box.thisGuiText->GetScreenRect();
  // For a health line at x 20 and 80 wide, the sword sits at 114 and the attack number at 136.
  EXPECT_FLOAT_EQ(X(box.attackPowerIcon.get()), healthRect.x + healthRect.width + 14.0f);
  EXPECT_FLOAT_EQ(X(box.attackPowerText.get()), X(box.attackPowerIcon.get()) + 22.0f);
}

TEST_F(SingleplayerHudTest, CoinAndSoulCountsUseTheNumberFormat) {
  game::Hero* hero = Hero1();
  // Setting the field alone is not relied on to redraw the row; the static update is called with
  // the hero right after.
  hero->coins = 1234;
  game::HeroCollectablesText::UpdateCoinText(hero);
  EXPECT_EQ(Row().coinText->text(), "1,234");
  hero->souls = 3;
  game::HeroCollectablesText::UpdateSoulText(hero);
  EXPECT_EQ(Row().soulText->text(), "      3 / " + std::to_string(hero->maxSouls));
  // No hero: nothing to draw, nothing breaks.
  game::HeroCollectablesText::UpdateCoinText(nullptr);
}

TEST_F(SingleplayerHudTest, PickedUpCoinsShowInTheRowWithTheCoinGlow) {
  BuildTheTown();
  game::Hero* hero = Hero1();
  // The starting amount is read first, so the test does not assume an empty purse.
  const int before = hero->coins;
  game::PoolManager::Global->PutCoinAtPosition(hero->transform()->position(), 10);
  game::PoolManager::Global->PutCoinAtPosition(hero->transform()->position(), 100);
  harness().Step(3);
  EXPECT_EQ(hero->coins, before + 110);
  // Plain digits match the row only while the total stays below 1,000; above that the row would
  // show a comma.
  EXPECT_EQ(Row().coinText->text(), std::to_string(before + 110));
  EXPECT_TRUE(UI()->coinIconGlow->enabled());
}

TEST_F(SingleplayerHudTest, CollectablesRowIsLaidOutRightToLeft) {
  game::HeroCollectablesText& row = Row();
  harness().Step();
  // No kittens and no punishments: keys at the edge, then the fixed gaps.
  EXPECT_FLOAT_EQ(X(row.smallKeyText.get()), -20.0f);
  // Offsets count leftwards from the right edge, so they are negative. With a key text 10 wide the
  // icon lands at -43 and the soul text at -60; a soul text 50 wide then puts the coin text at
  // -121, and a coin text 30 wide puts the coin icon at -158.
  const float keyIcon = -20.0f - W(row.smallKeyText.get()) - 13.0f;
  EXPECT_FLOAT_EQ(X(row.smallKeyTexture.get()), keyIcon);
  EXPECT_FLOAT_EQ(X(row.soulText.get()), keyIcon - 17.0f);
  const float coinText = keyIcon - 17.0f - W(row.soulText.get()) - 11.0f;
  EXPECT_FLOAT_EQ(X(row.coinText.get()), coinText);
  const float coinIcon = coinText - W(row.coinText.get()) - 7.0f;
  EXPECT_FLOAT_EQ(X(row.coin.get()), coinIcon);
  // The background's width is negative because it stretches left from its anchor, ending 11 pixels
  // beyond the coin icon.
  EXPECT_FLOAT_EQ(row.smallKeyBackground->pixelInset().width, coinIcon - 11.0f);
  EXPECT_FALSE(row.kittenText->gameObject()->activeSelf());
  EXPECT_FALSE(row.punishmentsText->gameObject()->activeSelf());

  // A sacrificed kitten puts its count at the edge and moves the keys left for good.
  Hero1()->kittensSacrificed = 2;
  harness().Step();
  EXPECT_EQ(row.kittenText->text(), "2");
  // A count 10 wide puts the kitten icon at -49, and the key text follows at -66 instead of -20.
  const float kittenIcon = -20.0f - W(row.kittenText.get()) - 19.0f;
  EXPECT_FLOAT_EQ(X(row.kittenTexture.get()), kittenIcon);
  EXPECT_FLOAT_EQ(X(row.smallKeyText.get()), kittenIcon - 17.0f);
  // Going back to zero must not hide the count again: once shown, it stays.
  Hero1()->kittensSacrificed = 0;
  harness().Step();
  EXPECT_TRUE(row.kittenText->gameObject()->activeSelf());
}

TEST_F(SingleplayerHudTest, ObjectiveShowsReachingLeftAndFlashesBlueToBlack) {
  game::HeroCollectablesText& row = Row();
  row.SetInstructionText("Find the old man");
  EXPECT_TRUE(row.instructionsText->gameObject()->activeSelf());
  // The width is negative so that the background grows to the left, by the text's width plus 20
  // pixels.
  EXPECT_FLOAT_EQ(row.instructionsBackground->pixelInset().width,
                  -(20.0f + W(row.instructionsText.get())));

  game::HeroCollectablesInstructions& highlight = *UI()->heroCollectablesInstructions;
  highlight.ChangeBackgroundFromBlueToBlack();
  EXPECT_TRUE(highlight.enabled());
  EXPECT_EQ(highlight.background->color(), highlight.blue);
  // By 0.8 s the flash has run out: the component has disabled itself and left the final colours
  // behind.
  harness().StepSeconds(0.8f);
  EXPECT_FALSE(highlight.enabled());
  EXPECT_EQ(highlight.background->color(), highlight.black);
  EXPECT_EQ(row.instructionsText->color(), engine::Color::white());
}

TEST_F(SingleplayerHudTest, IconGlowRestartsAtHalfAlphaAndHidesWhenDone) {
  game::GuiIconGlow& glow = *UI()->coinIconGlow;
  glow.Execute();
  harness().Step();
  EXPECT_TRUE(glow.sprite->gameObject()->activeSelf());
  harness().StepSeconds(0.1f);
  // Remembered in mid-fade, so that the restart can be seen as a jump back up.
  const float fading = glow.sprite->color().a;
  EXPECT_LT(fading, 0.5f);
  glow.Execute();
  harness().Step();
  EXPECT_GT(glow.sprite->color().a, fading);
  // The tolerance leaves room for the fading done in the step that follows the restart.
  EXPECT_NEAR(glow.sprite->color().a, 0.5f, 0.02f);
  harness().StepSeconds(glow.duration + 0.1f);
  EXPECT_FALSE(glow.sprite->gameObject()->activeSelf());
  EXPECT_FALSE(glow.enabled());
}

TEST_F(SingleplayerHudTest, LowHealthWarnsWithOneLineAndTheLoopEndsWhenHealed) {
  game::Hero* hero = Hero1();
  harness().Step();
  EXPECT_EQ(Warning().currentString, "");
  EXPECT_FALSE(Warning().glow->enabled());

  // Written straight to the field, so that no damage effects take part; the warning has to notice
  // it on the next step.
  hero->health = 1;
  harness().Step();
  EXPECT_EQ(Warning().currentString, "Your health is low!");
  EXPECT_TRUE(Warning().glow->enabled());
  EXPECT_FLOAT_EQ(Warning().glow->pixelInset().y, -82.0f);
  EXPECT_FLOAT_EQ(Warning().glow->pixelInset().height, 147.0f);

  auto* warning = hero->gameObject()->GetComponent<game::HeroHealthWarning>();
  // Started by hand, so the check below is about the loop ending by itself once health is full
  // again.
  warning->Warn();
  EXPECT_TRUE(warning->enabled());
  hero->health = hero->maxHealth;
  harness().StepSeconds(1.1f);
  EXPECT_FALSE(warning->enabled());
  EXPECT_EQ(Warning().currentString, "");
}

TEST(HeroHeartGradientTest, FadesFromItsMaxAlphaAndSwitchesOffAfterASecond) {
  // This component needs only a sprite beside it, so a bare harness and a two-component object
  // replace the whole game scene.
  engine::testing::Harness h;
  h.engine().scenes().Register("Glow", [] {
    engine::GameObject* go = engine::GameObject::Create("HeartGradient");
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<game::HeroHeartGradient>();
  });
  h.StartScene("Glow");
  h.Step();
  engine::GameObject* go = engine::GameObject::Find("/HeartGradient");
  auto* sprite = go->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(sprite->color().a, 0.2706f, 0.01f);
  h.StepSeconds(0.5f);
  // Halfway through the second about half of the starting alpha is left, roughly 0.135, so the
  // fade is linear.
  EXPECT_NEAR(sprite->color().a, 0.2706f * 0.5f, 0.02f);
  h.StepSeconds(0.6f);
  // It deactivates its object but does not destroy it, which is why the same pointer can be used
  // to switch it on again.
  EXPECT_FALSE(go->activeSelf());
  // Switched on again, it starts over.
  go->SetActive(true);
  h.Step();
  EXPECT_NEAR(sprite->color().a, 0.2706f, 0.01f);
}

// A separate fixture is needed because the co-op record must be in place before the scene starts,
// and SingleplayerHudTest has already started it in SetUp().
class CoopWarningTest : public gametest::GameSceneTest {};

TEST_F(CoopWarningTest, FallenAndLowHeroesGetANamedLineEach) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step(3);
  game::GameInfo& record = SceneRecord();
  ASSERT_EQ(record.heroes.size(), 2u);
  game::Hero* first = record.heroes[0].get();
  game::Hero* second = record.heroes[1].get();
  first->isAlive = false;
  // Health of zero would also count as low, but a fallen hero must get the fallen line alone.
  first->health = 0;
  second->health = 1;
  harness().Step();
  auto& warning = *UI()->warningMessageObject->GetComponent<game::WarningMessage>();
  // Lines follow player order and each ends in a line break, unlike the single-player message,
  // which has none.
  EXPECT_EQ(warning.currentString, "P1 has fallen!\nP2's health is low!\n");
  // With two lines the glow sits 20 pixels further along than the -82 of the one-line warning, at
  // the same height.
  EXPECT_FLOAT_EQ(warning.glow->pixelInset().y, -102.0f);
  EXPECT_FLOAT_EQ(warning.glow->pixelInset().height, 147.0f);
}

// The menu's window covers the HUD's corners: the equipped-item box fades out as it opens,
// the corner blocks and the room plate go while it shows, and all of them come back when it
// closes.
TEST_F(SingleplayerHudTest, TheMenuClearsTheHudCornersAndGivesThemBackWhenItCloses) {
  BuildTheTown();
  harness().StepSeconds(1.0f);
  engine::GameObject* box = UI()->heroEquipmentText.get();
  engine::GameObject* corners = UI()->cornerGUIs.get();
  engine::GameObject* plate = UI()->roomName.get();
  ASSERT_TRUE(box && corners && plate);
  ASSERT_TRUE(box->activeInHierarchy()) << "the starting axe is shown";
  ASSERT_TRUE(corners->activeInHierarchy());
  ASSERT_TRUE(plate->activeInHierarchy());

  harness().TapKey(engine::KeyCode::Escape);
  // At 0.3 s the corners and plate are already gone while the box is still fading; the next wait
  // brings the total to 0.9 s, past the end of the fade.
  harness().StepSeconds(0.3f);
  EXPECT_FALSE(corners->activeInHierarchy());
  EXPECT_FALSE(plate->activeInHierarchy());
  EXPECT_TRUE(box->activeInHierarchy()) << "still fading";
  harness().StepSeconds(0.6f);
  EXPECT_FALSE(box->activeInHierarchy()) << "faded in 0.75 s";

  harness().TapKey(engine::KeyCode::Escape);
  harness().StepSeconds(0.5f);
  // The menu has to be closed before the rest means anything, so this check stops the test if it
  // is not.
  ASSERT_FALSE(UI()->massiveGui->gameObject()->activeSelf());
  EXPECT_TRUE(corners->activeInHierarchy());
  EXPECT_TRUE(plate->activeInHierarchy());
  EXPECT_TRUE(box->activeInHierarchy());
}

}  // namespace
