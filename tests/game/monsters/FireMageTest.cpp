/*
 * Checks a fire mage's cast from the raised arms to the burn, and where the flame ball ends up if
 * the hero leaves. The tests time the stages by watching the arm-raising component and the first
 * live ball. The hero's health and the log then show the result.
 */
#include "game/monsters/FireMage.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/FireMageFlameBall.h"
#include "game/monsters/FireMageIsRaisingArms.h"
#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class FireMageTest : public MonsterFightTest {};

TEST_F(FireMageTest, RaisesItsArmsThenCastsABallThatBlazesTheHero) {
  game::Monster* m = Spawn("FireMage");
  ASSERT_NE(m, nullptr);
  auto* mage = m->GetComponent<game::FireMage>();
  const float raise = SecondsUntil([mage] { return mage->isRaisingArms->enabled(); }, 5.0f);
  EXPECT_GE(raise, 0.35f);
  EXPECT_LE(raise, 0.9f);
  // A 0.5 s raise, then the cast 0.2 s later.
  const float cast =
      SecondsUntil([this] { return CountLive<game::FireMageFlameBall>() > 0; }, 3.0f);
  // Counted from the raising of the arms: 0.5 s plus 0.2 s gives 0.7 s, with three frames of
  // slack.
  EXPECT_NEAR(cast, 0.7f, 0.05f);
  const int health = hero().health;
  SecondsUntilHurt(3.0f);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_EQ(LogLinesWith("blazed you for " + std::to_string(kMonsterDamage)), 1);
}

TEST_F(FireMageTest, TheBallWaitsWhereTheHeroStoodWhenItWasCast) {
  ASSERT_NE(Spawn("FireMage"), nullptr);
  SecondsUntil([this] { return CountLive<game::FireMageFlameBall>() > 0; }, 3.0f);
  const engine::Vector3 stood = HeroAt();
  // He jumps clear before it arrives.
  hero().transform()->Translate({0.0f, 8.0f, 0.0f});
  // With his body out of the simulation he stays 8 units up and does not fall back onto the ball.
  hero().GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
  harness().StepSeconds(2.0f);
  game::FireMageFlameBall* ball = nullptr;
  for (const auto& go : harness().engine().world().objects()) {
    if (go->isTemplate() || go->IsDestroying()) continue;
    if (auto* b = go->GetComponent<game::FireMageFlameBall>()) ball = b;
  }
  ASSERT_NE(ball, nullptr) << "it is still there, waiting";
  const engine::Vector3 at = ball->transform()->position();
  // The ball has to rest at the spot noted when it appeared, not follow him upward.
  EXPECT_NEAR(at.x, stood.x, 0.05f);
  EXPECT_NEAR(at.y, stood.y, 0.05f);
}

TEST_F(FireMageTest, NeverCastsAtAStealthedHero) {
  ASSERT_NE(Spawn("FireMage"), nullptr);
  // Three frames are about 0.05 s, well short of the earliest raise at 0.35 s, so he hides before
  // the cast begins.
  harness().Step(3);
  hero().isStealthed = true;
  harness().StepSeconds(6.0f);
  EXPECT_EQ(CountLive<game::FireMageFlameBall>(), 0);
}

}  // namespace
