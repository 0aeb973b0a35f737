/*
 * Checks the dark overlay that appears when a hero's health is low, alone and in co-op. The
 * helpers set a hero's health and switch his warning on or off, and after one frame the overlay's
 * alpha is compared with a value worked out from that health. In co-op several heroes can be
 * warned at once, and the one nearest death decides.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroHealthWarning.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/MyUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class HeroBloodRadiusOverlayTest : public gametest::GameSceneTest {
 protected:
  static game::HeroBloodRadiusOverlay* Vignette() { return UI()->heroBloodRadiusOverlay.get(); }
  static float Alpha() { return Vignette()->spriteRenderer->color().a; }
  // Health at a fraction of the hero's warning threshold, and the low-health warning given.
  static void Warn(game::Hero& hero, float fractionOfThreshold) {
    // The cast drops the fraction, so the health can lie a little below the share asked for.
    hero.health = static_cast<int>(fractionOfThreshold * hero.healthWarningThreshold *
                                   static_cast<float>(hero.maxHealth));
    hero.GetComponent<game::HeroHealthWarning>()->Warn();
  }
  // Healed: the warning ends.
  static void Heal(game::Hero& hero) {
    hero.health = hero.maxHealth;
    hero.GetComponent<game::HeroHealthWarning>()->SetEnabled(false);
  }
  // Works from the health actually set, so the rounding in Warn does no harm. At 0.4 of the
  // threshold the alpha is about 0.6; at the threshold itself it is 0.
  static float ExpectedAlpha(const game::Hero& hero) {
    return 1.0f - static_cast<float>(hero.health) /
                      (hero.healthWarningThreshold * static_cast<float>(hero.maxHealth));
  }
  // Turns two opposite screen corners into world points and asks that both lie strictly inside the
  // sprite's bounds.
  static bool CoversTheScreen() {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Bounds b = Vignette()->spriteRenderer->bounds();
    const engine::Vector3 low = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 high =
        camera.ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                   static_cast<float>(engine::Screen::height()), 0.0f});
    return low.x > b.min().x && low.y > b.min().y && high.x < b.max().x && high.y < b.max().y;
  }
};

TEST_F(HeroBloodRadiusOverlayTest, TheVignetteDarkensWithTheWarnedHerosHealthAndGoesWithIt) {
  StartGameScene();
  harness().Step(1);
  game::Hero& hero = *Hero1();
  ASSERT_GT(hero.healthWarningThreshold, 0.0f);
  const engine::Vector3 scale = Vignette()->transform()->localScale();
  Warn(hero, 0.5f);
  // The overlay is switched on by the warning itself, before any frame; its alpha follows in the
  // next step.
  ASSERT_TRUE(Vignette()->gameObject()->activeSelf());
  harness().Step(1);
  EXPECT_NEAR(Alpha(), ExpectedAlpha(hero), 1e-5f);
  EXPECT_GT(Alpha(), 0.3f);
  // Single player keeps the scene's size.
  EXPECT_EQ(Vignette()->transform()->localScale(), scale);

  Heal(hero);
  harness().Step(1);
  EXPECT_FALSE(Vignette()->gameObject()->activeSelf());
}

TEST_F(HeroBloodRadiusOverlayTest, InCoopTheWorstOffWarnedHeroSetsItAndItCoversTheScreen) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
  StartGameScene();
  harness().Step(1);
  const auto& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 3u);
  // A wide co-op view, far larger than the vignette the scene made.
  UI()->cameraContainer->coopTargetSize = 20.0f;
  // Sets the size in use as well as the target, so the view is wide at once.
  UI()->cameraContainer->SetSize(20.0f);
  const float madeWidth = Vignette()->transform()->localScale().x;
  Warn(*heroes[1], 0.8f);
  Warn(*heroes[2], 0.4f);
  harness().Step(1);
  // The heroes alone would give about 0.2 and 0.6; the darker value must win, not a sum or the
  // first one warned.
  EXPECT_NEAR(Alpha(), ExpectedAlpha(*heroes[2]), 1e-5f);
  EXPECT_TRUE(CoversTheScreen());
  EXPECT_GT(Vignette()->transform()->localScale().x, madeWidth);

  Heal(*heroes[2]);
  harness().Step(1);
  // With the worst-off hero healed, the overlay stays and falls back to the other warned hero's
  // lighter value.
  EXPECT_NEAR(Alpha(), ExpectedAlpha(*heroes[1]), 1e-5f);
}

}  // namespace
