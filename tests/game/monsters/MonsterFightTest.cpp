#include "tests/game/monsters/MonsterFightFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/core/hero/HeroStats.h"
#include "game/monsters/Monster.h"

namespace {

using gametest::MonsterFightTest;

struct KindCase {
  const char* kind;
  // A piece of the combat-log line of its hit.
  const char* logPiece;
  // Whether a raised shield facing it takes the whole attack.
  bool shieldBlocks;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.kind;
}

const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"Archer", "arrow", true},       {"Ogre", "bottle", true},
      {"Conductor", "ightning", true}, {"FireMage", "lame", true},
      {"Leaper", "blade", true},       {"Feeler", "tongue", false},
      {"FlailKnight", "flail", false}, {"Zaerie", "buzzsaw", false},
  };
  return kinds;
}

class EveryKindTest : public MonsterFightTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryKindTest, AttacksAStillHeroWithinTwentySecondsAndTheLogNamesIt) {
  const KindCase& c = GetParam();
  ASSERT_NE(Spawn(c.kind), nullptr);
  const int health = hero().health;
  const float took = SecondsUntilHurt(20.0f);
  EXPECT_LT(took, 20.0f) << c.kind << " never hurt the hero";
  // The line of the first hit gives the health it took.
  const std::string lost = " for " + std::to_string(health - hero().health) + " damage";
  harness().Step(2);
  EXPECT_GE(LogLinesWith(c.logPiece), 1) << c.kind;
  EXPECT_GE(LogLinesWith(lost), 1) << c.kind << ": no line reads" << lost;
  EXPECT_EQ(LogLinesWith("%"), 0) << c.kind << ": a placeholder was left in the log";
}

TEST_P(EveryKindTest, ARaisedShieldFacingItBlocksItsAttack) {
  const KindCase& c = GetParam();
  // A seed with which every kind comes at the shield within the time given.
  engine::Random::InitState(11);
  HoldShield();
  harness().Step(2);
  ASSERT_NE(Spawn(c.kind), nullptr);
  const int health = hero().health;
  harness().StepSeconds(20.0f);
  if (c.shieldBlocks) {
    EXPECT_EQ(hero().health, health) << c.kind;
    EXPECT_GE(hero().stats->shieldBlocks, 1) << c.kind;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
