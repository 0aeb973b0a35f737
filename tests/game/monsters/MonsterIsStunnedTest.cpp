/*
 * Checks what a stun takes from a monster and what comes back when it ends. The table test runs
 * the same course for four kinds: attack, stun, stand idle with a hanging head, recover, and hurt
 * the hero again. The other tests cover single points, such as arms returning to rest, a second
 * stun, the ogre's bottle and the leaper's pending leap. A stun ends at a random moment 3 to 4 s
 * after it starts, so the waits are chosen to fall short of 3 s or to pass 4 s.
 */
#include "game/monsters/MonsterIsStunned.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Archer.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreBottle.h"
#include "game/monsters/OgreIsHoldingBottle.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class MonsterIsStunnedTest : public MonsterFightTest {
 protected:
  // A monster that has spotted the hero and is in the middle of its attack.
  game::Monster* Attacking(const std::string& kind) {
    game::Monster* m = Spawn(kind);
    harness().StepSeconds(0.4f);
    return m;
  }
  // Hands back the component and stuns nobody by itself; the stun starts with the Stun() called on
  // the result.
  static game::MonsterIsStunned& Stun(game::Monster& m) { return *m.monsterIsStunned; }
  // A missing component counts as off.
  static bool On(const engine::Behaviour* b) { return b && b->enabled(); }
  // An angle about the view axis in -180..180.
  static float ZOf(float z) { return z > 180.0f ? z - 360.0f : z; }
  // Local angles read from 0 to 360, so an arm at -45 is reported as 315 and becomes 315 - 360 =
  // -45.
  static float ZOf(const engine::Transform* t) { return ZOf(t->localEulerAngles().z); }
};

// What the stun takes from each kind, and what it gives back when it ends.
struct StunCase {
  const char* kind;
  // Whether the kind has dropped its sighting ("canSeeHero") during the stun.
  bool forgetsTheHero;
  // Checked only when true; false means that nothing is claimed about the patrol.
  bool patrolOn;
};

// GoogleTest picks this up to name the case in its messages instead of dumping its bytes.
void PrintTo(const StunCase& c, std::ostream* os) {
  *os << c.kind;
}

class StunTableTest : public MonsterIsStunnedTest,
                      public ::testing::WithParamInterface<StunCase> {};

// The flag sits on each kind's own component, so they are tried in turn. A kind not listed here
// answers false, which would satisfy the "forgets the hero" check without testing it; a new kind
// in the table needs a line here.
bool CanSeeHero(game::Monster& m) {
  if (auto* k = m.GetComponent<game::Archer>()) return k->canSeeHero;
  if (auto* k = m.GetComponent<game::Conductor>()) return k->canSeeHero;
  if (auto* k = m.GetComponent<game::FireMage>()) return k->canSeeHero;
  if (auto* k = m.GetComponent<game::Ogre>()) return k->canSeeHero;
  return false;
}

TEST_P(StunTableTest, TheKindStandsDownForTheStunAndTakesUpAgainAfterIt) {
  const StunCase& c = GetParam();
  game::Monster* m = Attacking(c.kind);
  ASSERT_NE(m, nullptr);
  auto* facing = m->GetComponent<game::MonsterAlwaysFacesHero>();
  auto* patrol = m->GetComponent<game::MonsterIsPatrolling>();
  Stun(*m).Stun();
  // endTime is a point on the game clock, so the time left is its distance from now.
  const float end = Stun(*m).endTime;
  EXPECT_GE(end - engine::Time::time(), 3.0f);
  EXPECT_LE(end - engine::Time::time(), 4.0f);
  if (c.forgetsTheHero) {
    EXPECT_FALSE(CanSeeHero(*m)) << c.kind;
  }
  EXPECT_FALSE(On(facing)) << c.kind << " faces nobody while stunned";
  if (c.patrolOn) {
    EXPECT_TRUE(On(patrol)) << c.kind;
  }
  harness().Step();
  // A head tilted by -22 degrees reads as 338.
  EXPECT_NEAR(m->neck->transform()->localEulerAngles().z, 360.0f - 22.0f, 0.01f) << "head hangs";
  const int health = hero().health;
  // One frame and 2.9 s stay just short of the shortest stun.
  harness().StepSeconds(2.9f);
  EXPECT_EQ(hero().health, health) << c.kind << " does nothing while stunned";

  // The total is now about 4.1 s, past the longest stun.
  harness().StepSeconds(1.2f);
  EXPECT_FALSE(Stun(*m).isStunned);
  EXPECT_NEAR(m->neck->transform()->localEulerAngles().z, 0.0f, 0.01f);
  // Taken up again: it sees the hero and attacks anew.
  SecondsUntilHurt(12.0f);
  EXPECT_LT(hero().health, health) << c.kind << " fights again after the stun";
}

// The ogre's row leaves the patrol unchecked.
INSTANTIATE_TEST_SUITE_P(Kinds, StunTableTest,
                         ::testing::Values(StunCase{"Archer", true, true},
                                           StunCase{"Conductor", true, true},
                                           StunCase{"FireMage", true, true},
                                           StunCase{"Ogre", true, false}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(MonsterIsStunnedTest, AnArcherAndAFireMagePutTheirArmsBackToRestWhenTheStunEnds) {
  game::Monster* archer = Attacking("Archer");
  ASSERT_NE(archer, nullptr);
  auto* a = archer->GetComponent<game::Archer>();
  game::Monster* mage = Attacking("FireMage");
  ASSERT_NE(mage, nullptr);
  auto* f = mage->GetComponent<game::FireMage>();
  // Gives both time to raise their arms; the archer, spawned first, has had 1.4 s by now and the
  // mage 1 s.
  harness().StepSeconds(0.6f);
  Stun(*archer).Stun();
  Stun(*mage).Stun();
  // Each checked on the frame its own stun ends, before it can take aim again.
  bool archerChecked = false;
  bool mageChecked = false;
  // 300 frames are 5 s, longer than the longest stun. The two stuns may end on different frames,
  // hence a flag for each.
  for (int frame = 0; frame < 300 && !(archerChecked && mageChecked); ++frame) {
    harness().Step();
    if (!archerChecked && !Stun(*archer).isStunned) {
      archerChecked = true;
      EXPECT_NEAR(ZOf(a->leftShoulder->transform()), -45.0f, 0.5f);
      EXPECT_NEAR(ZOf(a->rightShoulder->transform()), 0.0f, 0.5f);
    }
    if (!mageChecked && !Stun(*mage).isStunned) {
      mageChecked = true;
      // The mage's rest angle comes from its own component. Both sides pass through ZOf, so 350
      // and -10 compare as equal.
      EXPECT_NEAR(ZOf(f->leftShoulder->transform()), ZOf(f->leftShoulderDefaultLocalEulers.z),
                  0.5f);
    }
  }
  // Without this, stuns that never ended would skip the checks and still pass.
  EXPECT_TRUE(archerChecked && mageChecked);
}

TEST_F(MonsterIsStunnedTest, AStunWhileStunnedChangesNothing) {
  game::Monster* m = Attacking("Archer");
  ASSERT_NE(m, nullptr);
  Stun(*m).Stun();
  const float end = Stun(*m).endTime;
  // At least 2 s of the stun remain, so the second call falls inside it.
  harness().StepSeconds(1.0f);
  Stun(*m).Stun();
  EXPECT_EQ(Stun(*m).endTime, end) << "no longer stun";
}

TEST_F(MonsterIsStunnedTest, AnOgreStunnedMidThrowEndsTheSwingWithANewBottleInItsHand) {
  game::Monster* m = Attacking("Ogre");
  ASSERT_NE(m, nullptr);
  auto* ogre = m->GetComponent<game::Ogre>();
  harness().StepSeconds(0.5f);
  Stun(*m).Stun();
  // The wait may run 4.1 s, just beyond the longest stun.
  SecondsUntil([&] { return !Stun(*m).isStunned; }, 4.1f);
  EXPECT_TRUE(ogre->enabled());
  EXPECT_TRUE(static_cast<bool>(ogre->bottle));
}

TEST_F(MonsterIsStunnedTest, AnAngryLeaperKeepsItsAngerButHasNoLeapPending) {
  game::Monster* m = Spawn("Leaper");
  ASSERT_NE(m, nullptr);
  auto* leaper = m->GetComponent<game::Leaper>();
  // A calm leaper has no anger to keep, so the test waits for it to wake.
  SecondsUntil([leaper] { return leaper->isAngry; }, 6.0f);
  ASSERT_TRUE(leaper->isAngry);
  Stun(*m).Stun();
  EXPECT_TRUE(leaper->isAngry);
  // Read without stepping a frame, so the leap must be cancelled within the Stun call itself.
  EXPECT_FALSE(leaper->IsInvoking("LeapTowardsHero"));
}

}  // namespace
