/*
 * Covers a soul's path from the pool to its hero and what happens when it fills his cap. Souls
 * come from the shared pool, speed towards their own hero, count for him on contact and go back to
 * the pool inactive. The soul that completes the cap starts the level-up, which heals, makes a
 * soul group, schedules stronger enemies, and shows a blast and a hint. Death, punishments and the
 * current challenge each change part of that. Most level-up tests therefore set the hero one soul
 * short and drop a single soul on him.
 */
#include "game/progression/Soul.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ScreenText.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/LevelUpSoulExplosion.h"
#include "game/progression/Punisher.h"
#include "game/progression/SoulGroup.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

// These are compared with whole log lines, so the colour markup has to match as well.
const std::string kCollectedLine = "You collected a <color=#8aeffe>soul</color>.";
const std::string kEnoughSoulsLine = "You have earned enough souls to level up!";
const std::string kRestoredLine = "Your health has been restored to full.";

class SoulTest : public gametest::LootSceneTest {
 protected:
  // A collected soul is switched off and kept by the pool, so the returned pointer can still be
  // inspected afterwards.
  game::Soul* SoulNear(game::Hero* hero, float dx) {
    return Pool().PutSoulAtPosition(At(hero) + engine::Vector3{dx, 0.0f, 0.0f}, hero);
  }
  // Pool().souls lists the souls waiting for reuse; finding this one there means it was handed
  // back and not just hidden.
  static bool IsIdle(game::Soul* soul) {
    for (const engine::Ref<game::Soul>& s : Pool().souls) {
      if (s.get() == soul) return true;
    }
    return false;
  }
  // The last n lines of the log, oldest first.
  static std::vector<std::string> LastLines(size_t n) {
    const std::vector<std::string> all = LogLines();
    // The smaller of n and the size keeps the start inside the log: with two lines and n = 3 both
    // are returned. Both iterators have to come from the same vector, hence the local copy.
    return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
  }
  // The hero one soul short of his cap, hurt.
  static void ReadyToLevel(game::Hero* hero) {
    // At the first cap of 15 this gives 14 souls. The low health makes a heal visible.
    hero->souls = hero->maxSouls - 1;
    hero->health = 10;
  }
};

TEST_F(SoulTest, ASoulWithinReachIsCollectedAtItsFirstPhysicsStep) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::Soul* soul = SoulNear(hero, 0.4f);
  harness().Step(3);
  EXPECT_EQ(hero->souls, 1);
  EXPECT_EQ(hero->stats->soulsEarned, 1);
  EXPECT_EQ(Log().GetLastEntry(), kCollectedLine);
  EXPECT_FALSE(soul->gameObject()->activeSelf());
  EXPECT_TRUE(IsIdle(soul));
}

// After 0.5 s the soul has covered about 2 * 0.5 + 2.5 * 0.25 = 1.6 of the 6 units, so it is still
// in flight and faster than at its start.
TEST_F(SoulTest, ASoulHomesInFasterAndFasterUntilItReachesItsHero) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::Soul* soul = SoulNear(hero, 6.0f);
  harness().StepSeconds(0.5f);
  ASSERT_TRUE(soul->gameObject()->activeSelf());
  const float left = (soul->transform()->position() - At(hero)).magnitude();
  EXPECT_LT(left, 6.0f);
  EXPECT_GT(soul->speed, game::Soul::kStartSpeed);
  EXPECT_EQ(hero->souls, 0);
  // 2 units per second, gaining 5 per second: 6 units take about 1.2 s.
  harness().StepSeconds(1.0f);
  EXPECT_EQ(hero->souls, 1);
  EXPECT_TRUE(IsIdle(soul));
}

TEST_F(SoulTest, ASoulOnlyFliesToItsOwnHero) {
  StartWithHeroes(2);
  const auto heroes = Heroes();
  heroes[1]->transform()->SetPosition(At(heroes[0]) + engine::Vector3{8.0f, 0.0f, 0.0f});
  harness().Step();
  // The soul appears right on the first hero but belongs to the second, 8 units away. At the usual
  // speeds that flight takes about 1.4 s, so 2.5 s is ample, and the first hero must not pick it
  // up on the way.
  Pool().PutSoulAtPosition(At(heroes[0]), heroes[1]);
  harness().StepSeconds(2.5f);
  EXPECT_EQ(heroes[0]->souls, 0);
  EXPECT_EQ(heroes[1]->souls, 1);
}

TEST_F(SoulTest, TheSoulsOfASlainMonsterReachEveryHero) {
  StartWithHeroes(2);
  const auto heroes = Heroes();
  engine::GameObject* go = engine::GameObject::Create("Monster");
  go->SetTag(game::tags::kMonster);
  go->transform()->SetPosition(At(heroes[0]) + engine::Vector3{4.0f, 1.0f, 0.0f});
  auto* monster = go->AddComponent<game::Monster>();
  // Only the first hero is the monster's target, yet the souls have to reach both.
  monster->hero = heroes[0];
  monster->isAlive = true;
  monster->maxHealth = monster->health = 10;
  harness().Step();

  monster->Slay(game::DamageImpactType::Melee);
  harness().StepSeconds(3.0f);
  for (game::Hero* hero : heroes) {
    // The number of souls is left open; what must hold is that each hero gets some and that his
    // statistics agree with his count.
    EXPECT_GE(hero->souls, 1);
    EXPECT_EQ(hero->stats->soulsEarned, hero->souls);
  }
  for (const engine::Ref<game::Soul>& idle : Pool().souls) {
    EXPECT_FALSE(idle->gameObject()->activeSelf());
  }
}

TEST_F(SoulTest, TheSoulThatFillsTheCapLevelsTheHeroUpInOrder) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::LevelCreator* levelCreator = hero->levelCreator.get();
  ASSERT_NE(levelCreator, nullptr);
  ASSERT_EQ(hero->level, 1);
  ASSERT_EQ(hero->maxSouls, 15);
  ReadyToLevel(hero);
  // Worked out before the soul lands, from the rooms as they stand: with none cleared earlier and
  // one created, the enemies' level-up is due in room 2.
  const int expectedRoom = levelCreator->roomsClearedInPreviousGame +
                           static_cast<int>(levelCreator->roomsCreated.size()) + 1;
  // Entries may already be scheduled, so the test looks for one more and not for a fixed number.
  const size_t scheduledBefore = levelCreator->roomNumbersToLevelUpEnemyStats.size();

  SoulNear(hero, 0.0f);
  harness().Step(3);

  EXPECT_EQ(hero->level, 2);
  EXPECT_EQ(hero->health, hero->maxHealth);
  // Health was set to 10, so the heal recovers the difference to the maximum.
  EXPECT_EQ(hero->stats->healthRecovered, hero->maxHealth - 10);
  EXPECT_TRUE(hero->needToSpawnChestWithWeapon);
  ASSERT_EQ(hero->soulGroups.size(), 1u);
  game::SoulGroup* group = hero->soulGroups[0].get();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_EQ(group->hero.get(), hero);
  EXPECT_EQ(hero->healthVialMultiplier, 1);
  EXPECT_EQ(hero->attackVialMultiplier, 1);
  EXPECT_EQ(hero->mysteryVialMultiplier, 1);
  ASSERT_EQ(levelCreator->roomNumbersToLevelUpEnemyStats.size(), scheduledBefore + 1);
  EXPECT_EQ(levelCreator->roomNumbersToLevelUpEnemyStats.back(), expectedRoom);
  // The order matters: the soul is logged first, then the level-up it caused, then the heal.
  EXPECT_EQ(LastLines(3),
            (std::vector<std::string>{kCollectedLine, kEnoughSoulsLine, kRestoredLine}));
  game::LevelUpSoulExplosion* blast = UI()->levelUpSoulExplosion.get();
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->gameObject()->activeSelf());
  EXPECT_EQ(blast->hero.get(), hero);
  // The count starts again and the cap grows by 15.
  EXPECT_EQ(hero->souls, 0);
  EXPECT_EQ(hero->maxSouls, 30);
  // The sound is a delayed call, so at this point it is only pending.
  EXPECT_TRUE(hero->IsInvoking("PlaySoulsAreMaxedOutAudio"));
}

// The hint to find a statue tells once and fades; a quest objective that takes the line in the
// meantime stays.
TEST_F(SoulTest, TheStatueHintFadesAfterAWhileButAnObjectiveThatReplacedItStays) {
  // Both passes start a new scene, so the second does not see the first one's hint.
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced by an objective" : "left alone");
    StartWithHeroes(1);
    game::Hero* hero = Hero1();
    ReadyToLevel(hero);
    SoulNear(hero, 0.0f);
    harness().Step(3);
    engine::ScreenText* line = UI()->collectablesText->instructionsText.get();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->gameObject()->activeInHierarchy());
    EXPECT_EQ(line->text(), "To spend your souls, find a level-up statue.");
    if (replaced) UI()->collectablesText->SetInstructionText("Find the old man.");
    harness().StepSeconds(5.0f);
    EXPECT_TRUE(line->gameObject()->activeInHierarchy()) << "long enough to read";
    harness().StepSeconds(5.0f);
    // One check serves both passes: the hint is hidden by about 10 s, while the objective is still
    // shown.
    EXPECT_EQ(line->gameObject()->activeInHierarchy(), replaced);
  }
}

TEST_F(SoulTest, TheLevelUpBlastFollowsTheHeroAndGoesOutAfterFiveSeconds) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  ReadyToLevel(hero);
  SoulNear(hero, 0.0f);
  harness().Step(3);
  game::LevelUpSoulExplosion* blast = UI()->levelUpSoulExplosion.get();
  ASSERT_TRUE(blast->gameObject()->activeSelf());
  // Moving the hero after the blast has started shows that it follows him and is not just placed
  // where he levelled up.
  hero->transform()->SetPosition(At(hero) + engine::Vector3{3.0f, 0.0f, 0.0f});
  harness().Step();
  EXPECT_FLOAT_EQ(blast->transform()->position().x, At(hero).x);
  harness().StepSeconds(5.1f);
  EXPECT_FALSE(blast->gameObject()->activeSelf());
}

TEST_F(SoulTest, ADeadHeroStillLevelsUpButIsNotHealed) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  ReadyToLevel(hero);
  // Kill has to come after ReadyToLevel, which sets the health to 10 and would undo the zero.
  Kill(hero);
  SoulNear(hero, 0.0f);
  harness().Step(3);
  EXPECT_EQ(hero->level, 2);
  EXPECT_EQ(hero->health, 0);
  EXPECT_EQ(hero->soulGroups.size(), 1u);
  EXPECT_EQ(Log().GetLastEntry(), kRestoredLine) << "the line is logged all the same";
  EXPECT_FALSE(hero->IsInvoking("PlaySoulsAreMaxedOutAudio"));
}

TEST_F(SoulTest, WithAllThreeVialPunishmentsNoGroupIsMadeAndOneIsCountedAsTurnedIn) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  auto* punisher = engine::GameObject::Create("Punisher")->AddComponent<game::Punisher>();
  // A reference, so the settings below change the punisher's own punishments and not a copy.
  game::Punishments& p = punisher->finalPunishments;
  p.areEnabled = true;
  p.noRedLevelUpVials = p.noGreenLevelUpVials = p.noPurpleLevelUpVials = true;
  // Has to be linked before the soul lands, because the level-up looks at the punishments at that
  // moment.
  UI()->punisher = punisher;
  ReadyToLevel(hero);
  SoulNear(hero, 0.0f);
  harness().Step(3);
  EXPECT_EQ(hero->level, 2);
  EXPECT_TRUE(hero->soulGroups.empty());
  // With all three vials forbidden a group would have nothing to give, so it is counted as turned
  // in at once and the call to spend souls is left out.
  EXPECT_EQ(hero->soulGroupsTurnedIn, 1);
  EXPECT_EQ(hero->healthVialMultiplier, 0);
  EXPECT_EQ(CountLines(kEnoughSoulsLine), 0u);
  EXPECT_FALSE(hero->IsInvoking("PlaySoulsAreMaxedOutAudio"));
}

// The current challenge changes what a level-up gives.
struct ChallengeCase {
  game::ChallengeType challenge;
  bool heals;
  bool owesWeaponChest;
};

class SoulChallengeTest : public SoulTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(SoulChallengeTest, LevelUpHealsAndOwesAWeaponChestByChallenge) {
  // The challenge is set before the heroes start, so it is already in force for the whole scene.
  KeepChallengeManager(GetParam().challenge);
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  ReadyToLevel(hero);
  SoulNear(hero, 0.0f);
  harness().Step(3);
  EXPECT_EQ(hero->level, 2);
  // Compares the outcome with the expectation, so a challenge without healing must leave the
  // health below the maximum. The restored line is logged once in either case.
  EXPECT_EQ(hero->health == hero->maxHealth, GetParam().heals);
  EXPECT_EQ(hero->needToSpawnChestWithWeapon, GetParam().owesWeaponChest);
  EXPECT_EQ(CountLines(kRestoredLine), 1u);
}

// None is the baseline with both gifts; each of the other two challenges takes away exactly one of
// them.
INSTANTIATE_TEST_SUITE_P(
    Challenges, SoulChallengeTest,
    ::testing::Values(ChallengeCase{game::ChallengeType::None, true, true},
                      ChallengeCase{game::ChallengeType::OneHundredHealthChallenge, false, true},
                      ChallengeCase{game::ChallengeType::ShieldChallenge, true, false}));

}  // namespace
