/*
 * Checks the walk of monsters that have not noticed the hero: pacing, turning at walls, slowing
 * when chilled, and stopping once he is seen. Most tests use BehindAWall, which hides an archer
 * from the hero, and then compare its x position or the sign of its x scale before and after a
 * stretch of time. The last test takes the hero through the town's exit and watches the monsters
 * of a generated room instead.
 */
#include "game/monsters/MonsterIsPatrolling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomCreator.h"
#include "game/monsters/Archer.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterExclamation.h"
#include "game/monsters/MonsterIsStunned.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

// A monster on the town square with a wall between it and the hero, so that it has not
// spotted him.
class MonsterIsPatrollingTest : public MonsterFightTest {
 protected:
  // The wall stands halfway between the two: with the hero at x = -3 and the monster at 2 it is at
  // -0.5. It goes up before another frame is stepped, so the monster gets no frame with a clear
  // view.
  game::Monster* BehindAWall(const char* kind) {
    game::Monster* m = Spawn(kind, 5.0f);
    const float between = (HeroAt().x + m->transform()->position().x) * 0.5f;
    wall_ = engine::GameObject::Create("Wall");
    wall_->SetTag(game::tags::kBlock);
    wall_->transform()->SetPosition({between, HeroAt().y + 1.0f, 0.0f});
    wall_->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 4.0f});
    return m;
  }
  float X(const game::Monster& m) const { return m.transform()->position().x; }

  // Null until BehindAWall has run. A test that destroys the wall must not read it afterwards.
  engine::GameObject* wall_ = nullptr;
};

TEST_F(MonsterIsPatrollingTest, AMonsterOutOfSightWalksThenSpotsTheHeroExclaimsAndTurnsToHim) {
  game::Monster* m = BehindAWall("Archer");
  ASSERT_NE(m, nullptr);
  harness().StepSeconds(0.5f);
  const float first = X(*m);
  // Long enough to walk on after a turn at the wall and the longest pause (1.3 s + 1 s).
  harness().StepSeconds(3.0f);
  EXPECT_GT(std::fabs(X(*m) - first), 0.3f) << "it patrols while the hero stands still";
  // Shows that the wall really hid the hero, so the one line expected below comes from its
  // removal.
  EXPECT_EQ(LogLinesWith("spotted you"), 0);

  engine::Object::Destroy(wall_);
  harness().StepSeconds(0.1f);
  EXPECT_EQ(LogLinesWith("spotted you"), 1);
  EXPECT_EQ(CountLive<game::MonsterExclamation>(), 1) << "the mark pops up over it";
  harness().StepSeconds(0.5f);
  // A hero at the monster's own x counts as on the right.
  const bool heroOnTheRight = HeroAt().x >= X(*m);
  EXPECT_EQ(m->transform()->localScale().x > 0.0f, heroOnTheRight) << "it turns to the hero";
  // This brings the time since the wall went to about 0.1 + 0.5 + 0.5 = 1.1 s, past the mark's
  // 0.75 s.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(CountLive<game::MonsterExclamation>(), 0) << "gone after 0.1 + 0.5 + 0.15 s";
}

TEST_F(MonsterIsPatrollingTest, ItTurnsAboutAtAWallAfterAPause) {
  game::Monster* m = BehindAWall("Archer");
  ASSERT_NE(m, nullptr);
  // Facing the wall.
  const float toWall = wall_->transform()->position().x > X(*m) ? 1.0f : -1.0f;
  engine::Vector3 scale = m->transform()->localScale();
  // Pointed at the wall, so that the wall is what ends its walk.
  scale.x = toWall * std::fabs(scale.x);
  m->transform()->SetLocalScale(scale);
  auto* patrol = m->GetComponent<game::MonsterIsPatrolling>();
  // isTurning already holds during the pause, before the monster has changed its facing.
  SecondsUntil([patrol] { return patrol->isTurning; }, 4.0f);
  ASSERT_TRUE(patrol->isTurning);
  const float stopped = X(*m);
  harness().StepSeconds(0.9f);
  EXPECT_NEAR(X(*m), stopped, 0.01f) << "it waits before it turns";
  // Together with the 0.9 s above this makes 2.9 s, longer than the longest pause of 2.3 s.
  harness().StepSeconds(2.0f);
  // The product is negative when scale and wall direction differ in sign: wall on the left (-1)
  // and facing right (1) gives -1.
  EXPECT_LT(m->transform()->localScale().x * toWall, 0.0f) << "it faces away from the wall";
  EXPECT_FALSE(patrol->isTurning);
}

// Compares two equal stretches of the same walk, so the test need not know the walking speed.
TEST_F(MonsterIsPatrollingTest, AChilledMonsterWalksAtHalfSpeed) {
  game::Monster* m = BehindAWall("Archer");
  ASSERT_NE(m, nullptr);
  // Walking away from the wall, over open floor.
  const float away = wall_->transform()->position().x > X(*m) ? -1.0f : 1.0f;
  engine::Vector3 scale = m->transform()->localScale();
  scale.x = away * std::fabs(scale.x);
  m->transform()->SetLocalScale(scale);
  auto* patrol = m->GetComponent<game::MonsterIsPatrolling>();
  // The patrol may not be on straight after the spawn, and a monster still standing would make the
  // plain distance zero.
  SecondsUntil([patrol] { return patrol->enabled(); }, 1.0f);
  ASSERT_TRUE(patrol->enabled());
  const float a = X(*m);
  harness().StepSeconds(0.25f);
  const float plain = std::fabs(X(*m) - a);
  m->iciclesAreActive = true;
  const float b = X(*m);
  harness().StepSeconds(0.25f);
  // If it covered 0.4 in the first quarter second, it must now cover 0.2, give or take 0.05.
  EXPECT_NEAR(std::fabs(X(*m) - b), plain * 0.5f, 0.05f);
}

TEST_F(MonsterIsPatrollingTest, ATurnThatFallsDueWhileStunnedIsDropped) {
  game::Monster* m = BehindAWall("Archer");
  ASSERT_NE(m, nullptr);
  harness().StepSeconds(0.2f);
  auto* patrol = m->GetComponent<game::MonsterIsPatrolling>();
  const float facing = m->transform()->localScale().x;
  m->monsterIsStunned->Stun();
  // Asked for after the stun has begun. A stun lasts at least 3 s, so the 1.5 s stepped next lie
  // wholly inside it.
  patrol->TurnAroundInAMoment();
  harness().StepSeconds(1.5f);
  EXPECT_EQ(m->transform()->localScale().x, facing);
  EXPECT_TRUE(patrol->isTurning) << "nothing picks the walk up again until it is switched on";
}

// Room 1, as the party enters it from the town: the monsters that have not spotted the hero
// walk their floors while he stands still.
TEST_F(MonsterIsPatrollingTest, InRoomOneMonstersThatHaveNotSpottedTheHeroWalkAbout) {
  engine::GameObject* exit = nullptr;
  for (engine::GameObject* candidate :
       engine::GameObject::FindGameObjectsWithTag(game::tags::kPassageFadeToBlack)) {
    // The tag alone does not settle which passage is meant, so the name and the active state are
    // checked too.
    if (candidate->name() == "PassageFadeToBlack Right" && candidate->activeInHierarchy()) {
      exit = candidate;
    }
  }
  ASSERT_NE(exit, nullptr);
  // Remembered so that the change of level can be told by the container being a different one.
  const engine::GameObject* town = lc_->currentLevelContainer.get();
  hero().transform()->SetPosition(exit->transform()->position() + engine::Vector3(1.5f, 0, 0));
  // Three things must hold before the room is looked at: the level has changed, at least two rooms
  // exist, and no RoomCreator is left on the level creator.
  SecondsUntil(
      [this, town] {
        return lc_->currentLevelContainer.get() != town && lc_->roomsCreated.size() >= 2 &&
               !lc_->GetComponent<game::RoomCreator>();
      },
      15.0f);
  ASSERT_NE(lc_->currentLevelContainer.get(), town) << "the party is in room 1";
  harness().StepSeconds(1.5f);
  // Held through engine::Ref, so a monster destroyed during the wait tests false below and is
  // passed over.
  std::vector<std::pair<engine::Ref<game::Monster>, float>> watched;
  for (game::Monster* m : lc_->currentLevelContainer->GetComponentsInChildren<game::Monster>()) {
    auto* patrol = m->GetComponent<game::MonsterIsPatrolling>();
    // One pausing before a turn counts as on patrol even if its component is switched off.
    if (m->isAlive && patrol && (patrol->enabled() || patrol->isTurning)) {
      watched.emplace_back(m, X(*m));
    }
  }
  ASSERT_FALSE(watched.empty()) << "some monster of room 1 is on screen and on patrol";
  harness().StepSeconds(2.5f);
  int moved = 0;
  for (const auto& [m, x] : watched) {
    if (m && std::fabs(X(*m) - x) > 0.2f) ++moved;
  }
  // One is enough, since others may be pausing or may have walked back to where they began.
  EXPECT_GE(moved, 1);
}

}  // namespace
