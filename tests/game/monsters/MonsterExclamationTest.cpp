/*
 * Checks that an exclamation mark does not outlive its monster: one is up after three frames, and
 * two frames after the slaying none is left.
 */
#include "game/monsters/MonsterExclamation.h"

#include <gtest/gtest.h>

#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

TEST_F(MonsterFightTest, AnExclamationMarkWhoseMonsterDiesGoesAtOnce) {
  game::Monster* m = Spawn("Archer");
  harness().Step(3);
  ASSERT_EQ(CountLive<game::MonsterExclamation>(), 1);
  m->Slay(game::DamageImpactType::Melee);
  harness().Step(2);
  EXPECT_EQ(CountLive<game::MonsterExclamation>(), 0);
}

}  // namespace
