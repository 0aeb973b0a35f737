/*
 * Runs the HUD root in a started game scene and checks which hero its parts hold, when its notices
 * and corner blocks show, and where its particle effects burst. Tests that need the scene to start
 * differently place their objects before StartGameScene(); parts assigned afterwards replace what
 * the live HUD held. The particle tests take no step between emitting and counting, so their
 * counts add up from one burst to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/ParticleManager.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/HeroHealthText.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoresGUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// Adds no SetUp(), so a test can register a scene of its own or create objects before the game
// scene starts.
class MyUITest : public gametest::GameSceneTest {};

TEST_F(MyUITest, NoUiRootMeansNoUi) {
  // The builder makes one plain object and StartGameScene() is not called, so the lookup has no
  // HUD to find and must answer null instead of failing.
  harness().engine().scenes().Register("Bare", [] { engine::GameObject::Create("Thing"); });
  harness().StartScene("Bare");
  EXPECT_EQ(game::MyUI::GetUI(), nullptr);
}

TEST_F(MyUITest, BindsHeroOneToTheHudPartsAndStartsBlack) {
  StartGameScene();
  game::MyUI* ui = UI();
  ASSERT_NE(ui, nullptr);
  game::Hero* hero = Hero1();
  // Each part keeps its own hero reference, so each is compared with the same hero; one left
  // unbound would go unnoticed if only the root were checked.
  EXPECT_EQ(ui->hero.get(), hero);
  EXPECT_EQ(ui->heroBloodRadiusOverlay->hero.get(), hero);
  EXPECT_EQ(ui->bigBlackScreenOverlay->hero.get(), hero);
  EXPECT_EQ(ui->heroHealthText->GetComponent<game::HeroHealthText>()->hero.get(), hero);
  EXPECT_EQ(ui->highScoresGUI->hero.get(), hero);
  EXPECT_EQ(ui->poolManager->hero.get(), hero);
  EXPECT_TRUE(ui->bigBlackScreenOverlay->gameObject()->activeSelf());
  EXPECT_TRUE(ui->warningMessageObject->activeSelf());
}

TEST_F(MyUITest, CornerHudsHideAndShow) {
  StartGameScene();
  UI()->HideCornerGUIs();
  EXPECT_FALSE(UI()->cornerGUIs->activeSelf());
  UI()->ShowCornerGUIs();
  EXPECT_TRUE(UI()->cornerGUIs->activeSelf());
}

TEST_F(MyUITest, WithoutTheStoreMarkerNoConnectionNoticeIsShown) {
  StartGameScene();
  // One and a half seconds is past the moment the notice appears in the test below, so a hidden
  // notice here does not just mean it is too early.
  harness().StepSeconds(1.5f);
  EXPECT_FALSE(UI()->warningNotConnectedToSteam->activeSelf());
  // No delayed check may be left pending either, or the notice could still come up later.
  EXPECT_FALSE(UI()->IsInvoking("CheckIfConnectedToSteam"));
}

TEST_F(MyUITest, OnTheStoreBuildAMissingStoreObjectShowsTheNoticeAfterASecond) {
  engine::GameObject* marker = engine::GameObject::Create("IS_STEAM");
  marker->SetTag(game::tags::kIsSteam);
  // The marker has to exist before the scene starts and outlive the scene load, hence the order
  // here.
  engine::Object::DontDestroyOnLoad(marker);
  StartGameScene();
  // The two waits bracket the delay: still hidden at 0.9 s, shown by 1.1 s.
  harness().StepSeconds(0.9f);
  EXPECT_FALSE(UI()->warningNotConnectedToSteam->activeSelf());
  harness().StepSeconds(0.2f);
  EXPECT_TRUE(UI()->warningNotConnectedToSteam->activeSelf());
}

TEST_F(MyUITest, HealthAndAttackSparklesComeFromOneEmitterAtTheirIcons) {
  StartGameScene();
  game::MyUI* ui = UI();
  engine::ParticleSystem* sparkles = ui->maxHealthIncreasedSparkles.get();
  const engine::GameObject& box = *ui->heroHealthText;
  // An icon may be drawn as a texture or as text, so the texture is tried first and the text is
  // the fallback.
  auto rightEdge = [&](const char* child) {
    engine::GameObject* go = box.transform()->Find(child)->gameObject();
    if (auto* texture = go->GetComponent<engine::ScreenTexture>())
      return texture->GetScreenRect().xMax();
    return go->GetComponent<engine::ScreenText>()->GetScreenRect().xMax();
  };
  // The burst belongs midway between two right edges, taken from pixels to world space: edges at
  // 100 and 140 give pixel 120. Only x is compared.
  auto expectedX = [&](float a, float b) {
    return ui->aboveTheGuiCamera->ScreenToWorldPoint({(a + b) * 0.5f, 25.0f, 0.0f}).x;
  };

  ui->EmitMaxHealthIncreasedSparkles();
  EXPECT_EQ(sparkles->particleCount(), 40);
  EXPECT_FLOAT_EQ(sparkles->transform()->position().x,
                  expectedX(rightEdge("HEART"),
                            box.GetComponent<engine::ScreenText>()->GetScreenRect().xMax()));

  ui->EmitAttackPowerIncreasedSparkles();
  // The same emitter still holds the first 40 particles, so this burst adds 47.
  EXPECT_EQ(sparkles->particleCount(), 87);
  EXPECT_FLOAT_EQ(sparkles->transform()->position().x,
                  expectedX(rightEdge("SWORD"), rightEdge("HeroAttackPowerText")));
}

// With blood on, a hit bleeds 13 to 18 particles where it lands; with blood off, the shared
// hit sparks burst there instead and no blood is drawn.
TEST_F(MyUITest, ABloodSplashIsBloodOnlyWhenTheSettingsAllowIt) {
  StartGameScene();
  game::MyUI* ui = UI();
  auto emitter = [](const char* name) {
    auto* particles = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
    // With automatic play and emission off, only explicit bursts can change the particle counts.
    particles->main().playOnAwake = false;
    particles->emission().enabled = false;
    return particles;
  };
  engine::ParticleSystem* blood = emitter("BloodSplash");
  ui->bloodSplash = blood;
  auto* particleManager =
      engine::GameObject::Create("ParticleManager")->AddComponent<game::ParticleManager>();
  engine::ParticleSystem* sparks = emitter("FamilyFriendlyHitSparks");
  particleManager->familyFriendlyHitSparks = sparks;
  // Held by reference, so switching allowBlood further down changes the live settings that the HUD
  // reads.
  game::SavedSettings& settings = game::SettingsManager::Global->savedSettings;

  ASSERT_FALSE(settings.allowBlood);
  ui->EmitBloodSplashAtPosition({4.0f, -2.0f, 0.0f});
  EXPECT_EQ(sparks->particleCount(), 30);
  EXPECT_EQ(sparks->transform()->position(), engine::Vector3(4.0f, -2.0f, 0.0f));
  EXPECT_EQ(blood->particleCount(), 0);

  settings.allowBlood = true;
  // The amount varies from hit to hit, so twenty hits are sampled, each measured as a difference
  // because earlier particles remain. A new x each time shows that the emitter is moved for each
  // hit.
  for (int hit = 1; hit <= 20; ++hit) {
    const int before = blood->particleCount();
    ui->EmitBloodSplashAtPosition({static_cast<float>(hit), 1.0f, 0.0f});
    const int emitted = blood->particleCount() - before;
    EXPECT_GE(emitted, 13);
    EXPECT_LE(emitted, 18);
    EXPECT_EQ(blood->transform()->position().x, static_cast<float>(hit));
  }
  // Still the 30 from the first hit: with blood on, the sparks stay out.
  EXPECT_EQ(sparks->particleCount(), 30);
}

}  // namespace
