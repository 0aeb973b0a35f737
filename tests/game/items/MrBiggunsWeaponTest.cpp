/*
 * Checks the carried cat: he keeps the hero's keys topped up, meows when squeezed and at random
 * intervals, and stretches his neck while the shield is raised. The tests drive him through the
 * attack and shield keys and step time forward, since the refill, the meows and the neck all
 * change as frames pass. Meows are counted among the pool's floating texts.
 */
#include "game/items/MrBiggunsWeapon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"
#include "game/core/PoolManager.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/FloatingText.h"
#include "game/items/Shield.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class MrBiggunsWeaponTest : public gametest::GivenWeaponTest<game::MrBiggunsWeapon> {
 protected:
  void SetUp() override {
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kMrBiggunsWeapon);
  }

  game::MrBiggunsWeapon& cat() { return weapon(); }

  // The meows shown on screen right now.
  static int MeowsShown() {
    int n = 0;
    for (engine::Transform* child : game::PoolManager::Global->transform()->children()) {
      auto* t = child->gameObject()->GetComponent<game::FloatingText>();
      // Texts in the pool can be inactive, so matching the words is not enough: only active ones
      // are on screen.
      if (t && child->gameObject()->activeSelf() && t->text && t->text->text() == "Meow!") ++n;
    }
    return n;
  }
};

TEST_F(MrBiggunsWeaponTest, CarryingHimTheHeroNeverRunsOutOfKeys) {
  EXPECT_EQ(hero().smallKeys, game::MrBiggunsWeapon::kKeys);
  hero().smallKeys = 98;
  harness().Step();
  EXPECT_EQ(hero().smallKeys, game::MrBiggunsWeapon::kKeys) << "a key spent comes straight back";
}

TEST_F(MrBiggunsWeaponTest, AttackSqueezesAMeowOutOfHimWhateverTheHeroIsDoing) {
  harness().KeyDown(kShieldBlockKey);
  harness().StepSeconds(0.3f);
  ASSERT_TRUE(hero().shield->IsRaised());
  // Taken just before the press, so the measured wait runs slightly long; the slack in the limits
  // below allows for that.
  const float before = engine::Time::time();
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_TRUE(cat().beingSqueezed);
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_FALSE(cat().beingSqueezed);
  EXPECT_GE(MeowsShown(), 1);
  // The squeeze restarts the wait for the next meow of his own: 4 to 6 s.
  harness().StepSeconds(2.0f);
  // A squeezed meow still on screen would be counted as an early one in the loop.
  ASSERT_EQ(MeowsShown(), 0) << "the squeezed meow has faded";
  const float squeezedAt = before;
  bool early = false;
  bool onTime = false;
  // Runs a little past the longest gap. A meow seen before 3.95 s marks the wait as too short, one
  // between then and 6.1 s as right.
  while (engine::Time::time() - squeezedAt < game::MrBiggunsWeapon::kMeowGapMax + 0.1f) {
    harness().Step();
    const float since = engine::Time::time() - squeezedAt;
    if (MeowsShown() > 0)
      (since < game::MrBiggunsWeapon::kMeowGapMin - 0.05f ? early : onTime) = true;
  }
  EXPECT_FALSE(early);
  EXPECT_TRUE(onTime);
  harness().KeyUp(kShieldBlockKey);
}

TEST_F(MrBiggunsWeaponTest, RaisingTheShieldStretchesHisNeck) {
  // Read before the shield goes up, to prove that the neck returns to its own starting height.
  const float normalY = cat().biggunsNeck->transform()->localPosition().y;
  harness().KeyDown(kShieldBlockKey);
  harness().StepSeconds(cat().neckUpDuration + 0.1f);
  EXPECT_TRUE(cat().shieldIsRaised);
  EXPECT_NEAR(cat().biggunsNeck->transform()->localPosition().y, cat().biggunsNeckPositionUp.y,
              0.01f);
  harness().KeyUp(kShieldBlockKey);
  harness().StepSeconds(0.3f);
  EXPECT_FALSE(cat().shieldIsRaised);
  EXPECT_NEAR(cat().biggunsNeck->transform()->localPosition().y, normalY, 0.01f);
}

}  // namespace
