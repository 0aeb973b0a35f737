/*
 * Tests how rumble requests are queued, mixed and sent to the pad a hero holds. Requests come from
 * direct calls or from damage; after stepping frames, the cases read the queue and the level a
 * virtual pad received. In a queued entry x is the intensity and y the game time at which it ends.
 */
#include "game/input/Vibrator.h"

#include <gtest/gtest.h>

#include "engine/input/InputControlType.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/hero/Hero.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class VibratorTest : public gametest::GameSceneTest {
 protected:
  game::Hero& StartWithPad(engine::testing::VirtualPad& pad) {
    StartGameScene();
    harness().Step(1);
    game::Hero& hero = *Hero1();
    hero.inputDevice = pad.device();
    // Written explicitly, so a case starts with rumble on whatever the preference held before.
    engine::PlayerPrefs::SetInt("Hero0_AllowVibration", 1);
    return hero;
  }
};

TEST_F(VibratorTest, RequestsAreMixedAndLeaveTheQueueOneAFrameWhenDone) {
  engine::testing::VirtualPad pad(harness().engine());
  game::Hero& hero = StartWithPad(pad);
  game::Vibrator& vibrator = *hero.vibrator;
  vibrator.minIntensity = 0.1f;
  vibrator.AddVibration(0.05f, 0.1f);
  vibrator.AddVibration(0.3f, 0.1f);
  ASSERT_EQ(vibrator.vibrations.size(), 2u);
  EXPECT_FLOAT_EQ(vibrator.vibrations[0].x, 0.1f) << "raised to the weakest intensity";
  harness().Step(1);
  // Running requests add up: 0.05 raised to 0.1, plus 0.3, gives 0.4.
  EXPECT_NEAR(pad.vibration(), 0.4f, 1e-5f);

  // Longer than both 0.1 s requests, with frames to spare because finished entries leave one per
  // frame.
  harness().StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(pad.vibration(), 0.0f);
  EXPECT_TRUE(vibrator.vibrations.empty());
}

TEST_F(VibratorTest, NothingIsQueuedWithoutAPadOrWithRumbleSwitchedOff) {
  engine::testing::VirtualPad pad(harness().engine());
  game::Hero& hero = StartWithPad(pad);
  engine::PlayerPrefs::SetInt("Hero0_AllowVibration", 0);
  hero.vibrator->AddVibration(0.5f, 1.0f);
  // Switched back on before the pad is taken away, so the second request can be refused only for
  // the missing pad.
  engine::PlayerPrefs::SetInt("Hero0_AllowVibration", 1);
  hero.inputDevice = nullptr;
  hero.vibrator->AddVibration(0.5f, 1.0f);
  EXPECT_TRUE(hero.vibrator->vibrations.empty());
}

TEST_F(VibratorTest, AHitRumblesHarderTheLessHealthIsLeftAndAZeroMaximumDoesNotDivide) {
  engine::testing::VirtualPad pad(harness().engine());
  game::Hero& hero = StartWithPad(pad);
  hero.maxHealth = 100;
  hero.health = 100;
  hero.DealDamage(25, game::ElementType::Physical);
  ASSERT_EQ(hero.vibrator->vibrations.size(), 1u);
  EXPECT_FLOAT_EQ(hero.vibrator->vibrations[0].x, 0.35f);
  EXPECT_NEAR(hero.vibrator->vibrations[0].y, engine::Time::time() + 0.15f, 1e-4f);
  hero.DealDamage(25, game::ElementType::Physical);
  hero.DealDamage(25, game::ElementType::Physical);
  // No frame is stepped between the hits, so no entry has left the queue and index 2 is the third
  // hit.
  EXPECT_FLOAT_EQ(hero.vibrator->vibrations[2].x, 0.75f);

  // A share of health cannot be computed from a maximum of 0; the hit is expected to rumble at
  // full strength instead.
  hero.maxHealth = 0;
  hero.health = 0;
  hero.DealDamage(5, game::ElementType::Physical);
  EXPECT_FLOAT_EQ(hero.vibrator->vibrations.back().x, 1.0f);
}

TEST_F(VibratorTest, AHitRumblesOnlyThePadTheHeroHolds) {
  engine::testing::VirtualPad held(harness().engine(), "Held");
  engine::testing::VirtualPad other(harness().engine(), "Other");
  StartGameScene();
  gametest::BuildTheTown(harness());
  harness().StepSeconds(0.5f);
  game::Hero& hero = *Hero1();
  engine::PlayerPrefs::SetInt("Hero0_AllowVibration", 1);
  // The pad is not assigned by hand here. The hero must have picked up the first one itself, or
  // the readings below would compare the wrong pads.
  ASSERT_EQ(hero.inputDevice.get(), held.device());
  hero.DealDamage(5, game::ElementType::Physical);
  harness().Step(1);
  EXPECT_GT(held.vibration(), 0.3f);
  EXPECT_FLOAT_EQ(other.vibration(), 0.0f);
  harness().StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(held.vibration(), 0.0f) << "the rumble ends with its request";

  // Handed another pad mid-rumble, the one let go of stops.
  hero.vibrator->AddVibration(0.5f, 5.0f);
  // This request lasts 5 s, so when the first pad falls silent below, the cause is the handover
  // and not the request running out.
  harness().Step(1);
  EXPECT_GT(held.vibration(), 0.0f);
  other.Press(engine::InputControlType::Action1);
  harness().Step(2);
  ASSERT_EQ(hero.inputDevice.get(), other.device());
  EXPECT_FLOAT_EQ(held.vibration(), 0.0f);
  EXPECT_GT(other.vibration(), 0.0f);
}

}  // namespace
