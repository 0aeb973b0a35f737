/*
 * Checks how the hero fades into stealth and comes out of it, together with the camera zoom tied
 * to a stealth kill. The hidden flag changes at once, while the skin colour, the log line and the
 * camera follow over time, so most tests look once partway and once after the end. Log lines tell
 * a finished fade from one broken off.
 */
#include "game/items/HeroIsStealthed.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/items/StealthKillZoom.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class HeroIsStealthedTest : public MonsterFightTest {
 protected:
  game::HeroIsStealthed& Stealth() { return *hero().stealthComponent; }
  float SkinRed() { return hero().head->color().r; }
  // Reads the first camera only.
  float CameraSize() { return UI()->cameraContainer->cameras.front()->orthographicSize(); }
};

TEST_F(HeroIsStealthedTest, TheHeroFadesIntoStealthOverThreeQuartersOfASecond) {
  const float skin = SkinRed();
  Stealth().FadeOut();
  EXPECT_TRUE(hero().isStealthed) << "hidden from the start of the fade";
  // The first look at 0.35 s falls inside the 0.75 s fade and the second at 0.85 s after it. The
  // log line and the switching off of the component belong to the end alone.
  harness().StepSeconds(0.35f);
  EXPECT_LT(SkinRed(), skin);
  EXPECT_GT(SkinRed(), Stealth().blackSkinColor.r);
  EXPECT_EQ(LogLinesWith("cloaked"), 0);
  harness().StepSeconds(0.5f);
  EXPECT_NEAR(SkinRed(), Stealth().blackSkinColor.r, 0.01f);
  EXPECT_FALSE(Stealth().enabled());
  EXPECT_EQ(LogLinesWith("cloaked"), 1);
  EXPECT_TRUE(hero().eyesWhite->gameObject()->activeSelf()) << "glowing eyes";
}

TEST_F(HeroIsStealthedTest, AFadeBrokenOffWearsOffAndPutsEverythingBack) {
  const float skin = SkinRed();
  Stealth().FadeOut();
  harness().StepSeconds(0.3f);
  Stealth().Unstealth();
  EXPECT_FALSE(hero().isStealthed);
  EXPECT_EQ(LogLinesWith("wore off"), 1);
  // Long enough for the broken fade to have finished, had it gone on.
  harness().StepSeconds(1.0f);
  EXPECT_EQ(LogLinesWith("cloaked"), 0);
  EXPECT_NEAR(SkinRed(), skin, 0.001f);
  EXPECT_FALSE(hero().eyesWhite->gameObject()->activeSelf());
  EXPECT_FALSE(hero().emeraldDaggerGlow->gameObject()->activeSelf());
}

TEST_F(HeroIsStealthedTest, UnstealthWhileVisibleOnlyRestartsTheWait) {
  // Lets the clock move on, so that a restarted wait differs from the one set at the beginning.
  harness().StepSeconds(1.0f);
  Stealth().Unstealth();
  EXPECT_FLOAT_EQ(Stealth().timeCheck, engine::Time::time());
  EXPECT_EQ(LogLinesWith("wore off"), 0);
}

TEST_F(HeroIsStealthedTest, TheStealthKillZoomClosesInAndEasesOutWhenStealthEnds) {
  game::StealthKillZoom& zoom = *UI()->cameraContainer->stealthKillZoom;
  const float normal = CameraSize();
  Stealth().FadeOut();
  zoom.Zoom(true);
  harness().StepSeconds(1.6f);
  EXPECT_NEAR(CameraSize(), zoom.zoomedInCameraSize, 0.01f);
  Stealth().Unstealth();
  EXPECT_FALSE(zoom.zoomingIn);
  // One second out, the camera must still be between the two sizes; after 2.6 s in all it is back
  // to normal.
  harness().StepSeconds(1.0f);
  EXPECT_GT(CameraSize(), zoom.zoomedInCameraSize);
  EXPECT_LT(CameraSize(), normal);
  harness().StepSeconds(1.6f);
  EXPECT_NEAR(CameraSize(), normal, 0.01f);
}

}  // namespace
