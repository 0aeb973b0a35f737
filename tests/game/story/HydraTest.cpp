/*
 * Plays the hydra lair inside the real game scene and checks how its three hydras take damage,
 * recoil, spit, choose a target and pay out on death. Most tests start with EnterTheLair, which
 * queues the lair room, walks the party through exits until it stands there and fills manager_,
 * the pointer that HydraNumber depends on. Damage goes in through a HydraBody part, and results
 * are read from health, flinch state, the combat log and the hero's statistics. Health and recoils
 * are checked right after a hit, whereas payouts and timed effects are checked after stepping
 * frames.
 */
#include "game/story/Hydra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/hud/CombatLog.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/progression/Coin.h"
#include "game/progression/Punisher.h"
#include "game/progression/TreasureChest.h"
#include "game/story/HeroDrippingHydraVomit.h"
#include "game/story/HydraBody.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraHeadFlinch.h"
#include "game/story/HydraJaw.h"
#include "game/story/HydraManager.h"
#include "game/story/HydraVomit.h"
#include "game/story/HydraWaterDamageTrigger.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kShieldBlockKey = 275;

// The real game with the party standing in a hydra lair that the run sequencer built.
class HydraLairTest : public gametest::GameSceneTest {
 protected:
  // `setUp` runs in the town, before the lair is built.
  void EnterTheLair(const std::function<void()>& setUp = {}, int heroes = 1) {
    // The larger party has to be arranged before StartGameScene, so that the scene comes up with
    // that many heroes.
    if (heroes > 1) KeepNewGameInfo(game::GameMode::LocalCoop, heroes, heroes);
    StartGameScene();
    game::LevelCreator& lc = BuildTheTown();
    if (setUp) setUp();
    engine::GameObject* lair = engine::Resources::Load(game::templates::kHydraLairRoom);
    ASSERT_NE(lair, nullptr);
    // Emptying the queue makes the lair the next room to be drawn. A room drawn earlier costs one
    // more change, hence the two tries below: for example a forest room first, then the lair.
    lc.upcomingRoomsToCreate.clear();
    lc.upcomingRoomsToCreate.emplace_back(lair->GetComponent<game::LevelCreatorRoom>());
    // The town's exit may already lead to a room drawn before the queue was changed.
    for (int change = 0; change < 2 && !InTheLair(lc); ++change) {
      ASSERT_TRUE(TakeExitWithTheParty(lc));
    }
    ASSERT_TRUE(InTheLair(lc));
    manager_ = game::HydraManager::Find();
    ASSERT_NE(manager_, nullptr);
    ASSERT_EQ(manager_->hydras.size(), 3u);
    harness().Step(2);
  }

  // As gametest::TakeExit, with every hero of the party walking in: an exit waits for them all.
  bool TakeExitWithTheParty(game::LevelCreator& lc) {
    // With no exit, or after 900 frames without a finished change, the result is false, and the
    // caller's ASSERT_TRUE turns that into the test failure.
    engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
    if (!exit) return false;
    // Kept only to compare addresses and never dereferenced, so it may outlive the room. The exit
    // is likewise read only while this room is still the current one.
    const engine::GameObject* leaving = lc.currentLevelContainer.get();
    for (int i = 0; i < 900; ++i) {
      // Every hero is put back beside the exit on each frame until the change begins, so none can
      // fall or be pushed away while the exit waits for the others.
      if (lc.currentLevelContainer.get() == leaving && lc.state == game::LevelCreatorState::Idle) {
        for (const auto& each : game::GameInfo::global->heroes) {
          each->transform()->SetPosition(exit->transform()->position() +
                                         engine::Vector3(1.5f, 0.0f, 0.0f));
        }
      }
      harness().Step(1);
      // A new container alone does not mean the room is ready. The creator must also be idle again
      // and its RoomCreator component gone, otherwise a test could look at a half-built room.
      if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
          !lc.GetComponent<game::RoomCreator>()) {
        return true;
      }
    }
    return false;
  }

  static bool InTheLair(const game::LevelCreator& lc) {
    const game::LevelCreatorRoom* room = lc.CurrentRoom();
    return room && room->prefab == game::LevelCreatorRoomPrefab::HydraLair;
  }

  // Counts from 1, as Hydra::number does, so HydraNumber(3) reads hydras[2]. Call it only with 1
  // to 3 and once manager_ is set.
  game::Hydra& HydraNumber(int n) { return *manager_->hydras[static_cast<size_t>(n - 1)]; }
  static game::HydraBody& Head(game::Hydra& hydra) {
    return *hydra.head->GetComponent<game::HydraBody>();
  }
  // Takes the first child whose part is Body. A hydra without one yields its head, so the caller
  // still gets a part that can be hit.
  static game::HydraBody& Neck(game::Hydra& hydra) {
    for (auto* body : hydra.gameObject()->GetComponentsInChildren<game::HydraBody>()) {
      if (body->part == game::HydraBodyPart::Body) return *body;
    }
    return Head(hydra);
  }
  static void Hit(game::HydraBody& part, int amount) {
    part.DealDamageAndStuff(amount, part.transform()->position(), true, false);
  }
  // Deals exactly the health that is left through the head, so a death takes the same route as an
  // ordinary hit instead of being forced by writing the field.
  static void Kill(game::Hydra& hydra) { Hit(Head(hydra), hydra.health); }

  // Whether the hit just made began a recoil of the head.
  static bool RecoilStartedNow(game::Hydra& hydra) {
    // The start time must equal the current time, so this has to be asked straight after the hit,
    // before another frame is stepped. A recoil still running from an earlier hit has an older
    // start time and gives false.
    auto* flinch = hydra.head->GetComponent<game::HydraHeadFlinch>();
    return flinch->enabled() && flinch->state == game::HydraFlinchState::Flinching &&
           flinch->ssh.startTime == engine::Time::time();
  }

  // The heads stay silent, so only what a test spits itself flies about.
  void SilenceTheHeads() {
    for (int n = 1; n <= 3; ++n) HydraNumber(n).head->canVomit = false;
  }

  // Counts log entries rather than occurrences, over everything the log holds. Later checks in a
  // test therefore see the earlier entries too: two hydra deaths give 2, and the third raises it
  // to 3.
  int LogLinesContaining(const std::string& text) {
    const auto& events = UI()->combatLog->events;
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
      return e.description.find(text) != std::string::npos;
    }));
  }

  // Souls in flight to the heroes stay under the pool's object until they arrive.
  static int ActiveSouls() {
    int n = 0;
    for (const engine::Transform* child : game::PoolManager::Global->transform()->children()) {
      // Inactive souls are skipped, because the pool's object can also hold ones that are not in
      // flight.
      if (child->gameObject()->name() == "Soul(Clone)" && child->gameObject()->activeSelf()) ++n;
    }
    return n;
  }

  // Null until EnterTheLair, or a test that walks to the lair itself, has found the manager.
  game::HydraManager* manager_ = nullptr;
};

// Four forest rooms come first, then the hand-made sequences in a random order: a run walked
// from the town meets the lair among them, with its three hydras standing.
TEST_F(HydraLairTest, ARunFromTheTownMeetsTheLairWhereTheSequencerDrawsIt) {
  StartGameScene();
  game::LevelCreator& lc = BuildTheTown();
  // Bounds the walk: four forest rooms and then one exit for each sequence, so five sequences
  // would allow nine exits. The loop stops early at the lair.
  const size_t sequences = lc.roomSequences.size();
  int lairRoom = 0;
  for (int room = 1; room <= 4 + static_cast<int>(sequences) && lairRoom == 0; ++room) {
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true)) << "room " << room;
    if (InTheLair(lc)) lairRoom = room;
  }
  ASSERT_GT(lairRoom, 4) << "after the four forest rooms";
  RecordProperty("hydraLairRoom", lairRoom);
  manager_ = game::HydraManager::Find();
  ASSERT_NE(manager_, nullptr);
  EXPECT_TRUE(manager_->HydrasAreAlive());
  EXPECT_EQ(manager_->hydras.size(), 3u);
}

TEST_F(HydraLairTest, TheSequencerBuildsThreeHydrasInDepthWithTheirChestsLocked) {
  EnterTheLair();
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  // Repeats the scaling with the same float factor and the same cut towards zero, since rounding
  // could differ by one: 100 gives 66.6 and so 66, not 67.
  const int health = static_cast<int>(static_cast<float>(lc.hydraStats.health) * 0.666f);
  for (int n = 1; n <= 3; ++n) {
    game::Hydra& hydra = HydraNumber(n);
    EXPECT_EQ(hydra.number, n);
    EXPECT_EQ(hydra.maxHealth, health);
    EXPECT_EQ(hydra.health, health);
    EXPECT_EQ(hydra.baseDamage, lc.hydraStats.damage);
    EXPECT_EQ(hydra.transform()->localPosition().z, static_cast<float>(n)) << "drawn in depth";
    EXPECT_EQ(hydra.gameObject()->name(), "Hydra");
    ASSERT_EQ(hydra.treasureChests.size(), 1u) << "one boss chest for one player";
    EXPECT_TRUE(hydra.treasureChests[0]->lockedByBoss);
  }
  // The three heads sway at three heights: hydra 1 lowest, hydra 3 highest.
  const float spot1 = HydraNumber(1).head->headSpot->transform()->position().y;
  const float spot2 = HydraNumber(2).head->headSpot->transform()->position().y;
  const float spot3 = HydraNumber(3).head->headSpot->transform()->position().y;
  EXPECT_FLOAT_EQ(spot2 - spot1, 2.0f);
  EXPECT_FLOAT_EQ(spot3 - spot2, 2.0f);
  // The search starts at the manager's parent because the pool is not looked for below the manager
  // itself but anywhere in the lair around it.
  auto* pool = engine::GameObject::FindWithTag(game::tags::kHydraManager)
                   ->transform()
                   ->parent()
                   ->gameObject()
                   ->GetComponentInChildren<game::HydraWaterDamageTrigger>();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->damage, lc.hydraStats.damage);
}

TEST_F(HydraLairTest, DamageEntersOnlyThroughItsPartsAndShowsInTheBloodStages) {
  EnterTheLair();
  game::Hydra& hydra = HydraNumber(2);
  const int full = hydra.maxHealth;
  EXPECT_EQ(hydra.BloodStage(), 0);
  Hit(Neck(hydra), 1);
  EXPECT_EQ(hydra.health, full - 1) << "a neck segment takes the hit for its hydra";
  EXPECT_EQ(hydra.BloodStage(), 1);
  // Together with the neck hit this leaves just under half. With a maximum of 100, 100 - 1 - 50 =
  // 49, which lies between a third and two thirds and so gives stage 2.
  Hit(Head(hydra), full / 2);
  EXPECT_EQ(hydra.BloodStage(), 2);
  EXPECT_TRUE(hydra.hasGivenHalfwayHealthGlobe);
  EXPECT_EQ(HydraNumber(1).health, full) << "the other hydras are untouched";

  struct Row {
    int health;
    int stage;
  };
  // With 100 maximum: 66 still counts as two thirds, 33 as a third.
  const Row rows[] = {{100, 0}, {66, 1}, {65, 2}, {33, 2}, {32, 3}};
  // Both fields are written directly so that each threshold is met exactly, which hits against the
  // real maximum could not promise.
  hydra.maxHealth = 100;
  for (const Row& row : rows) {
    hydra.health = row.health;
    EXPECT_EQ(hydra.BloodStage(), row.stage) << row.health;
  }
}

// One row of the recoil table: the hydra that is hit, the hydras already dead, the part that is
// struck and the answer expected for each hit.
struct FlinchCase {
  const char* name;
  int hydra;
  // Hydras slain before the hits.
  std::vector<int> slainFirst;
  bool neck;
  // Seconds after the first hit, and whether that hit begins a recoil.
  std::vector<std::pair<float, bool>> hits;
};

class HydraFlinchTest : public HydraLairTest, public ::testing::WithParamInterface<FlinchCase> {};

TEST_P(HydraFlinchTest, TheLowestLivingHydraRecoilsAtEveryHeadHitTheOthersAtMostEveryTwoSeconds) {
  EnterTheLair();
  const FlinchCase& c = GetParam();
  // Deaths move the rank of lowest living hydra upwards. With hydra 1 dead it passes to hydra 2,
  // and only with 1 and 2 both dead does it reach hydra 3.
  for (int n : c.slainFirst) Kill(HydraNumber(n));
  game::Hydra& hydra = HydraNumber(c.hydra);
  // Raised far above the few single points dealt below, so the hydra cannot die during the row.
  hydra.maxHealth = hydra.health = 100000;
  float elapsed = 0.0f;
  for (const auto& [at, recoils] : c.hits) {
    // Times count from the first hit, so only the difference is stepped, and they must rise within
    // a row: 0, 0.5, 1.9 and 2.1 give waits of 0, 0.5, 1.4 and 0.2 s. That row also shows that a
    // refused hit does not restart the two seconds, as the hit at 2.1 s recoils only 0.2 s after a
    // refused one.
    harness().StepSeconds(at - elapsed);
    elapsed = at;
    Hit(c.neck ? Neck(hydra) : Head(hydra), 1);
    EXPECT_EQ(RecoilStartedNow(hydra), recoils) << c.name << " at " << at << " s";
  }
}

// The row's name becomes part of the test's name, so names must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, HydraFlinchTest,
    ::testing::Values(
        FlinchCase{"hydra1", 1, {}, false, {{0.0f, true}, {0.5f, true}, {0.7f, true}}},
        FlinchCase{"hydra1Neck", 1, {}, true, {{0.0f, false}, {2.5f, false}}},
        FlinchCase{"hydra2WhileHydra1Lives",
                   2,
                   {},
                   false,
                   {{0.0f, true}, {0.5f, false}, {1.9f, false}, {2.1f, true}}},
        FlinchCase{"hydra2AfterHydra1", 2, {1}, false, {{0.0f, true}, {0.3f, true}}},
        FlinchCase{"hydra3AfterHydra1Only", 3, {1}, false, {{0.0f, true}, {0.3f, false}}},
        FlinchCase{"hydra3AfterBoth", 3, {1, 2}, false, {{0.0f, true}, {0.3f, true}}}),
    [](const ::testing::TestParamInfo<FlinchCase>& row) { return row.param.name; });

TEST_F(HydraLairTest, InCoopTheHydrasTurnToTheLivingHeroFarthestRight) {
  EnterTheLair({}, 2);
  const auto& heroes = game::GameInfo::global->heroes;
  ASSERT_EQ(heroes.size(), 2u);
  game::Hero& left = *heroes[0];
  game::Hero& right = *heroes[1];
  const engine::Vector3 ledge = HydraNumber(1).treasureChests[0]->transform()->position();
  // The first hero of the list is put on the left, so a hydra that simply took the first entry
  // would fail the check. The heroes stand 4 units apart, at -3 and +1 from the chest.
  left.transform()->SetPosition(ledge + engine::Vector3(-3.0f, 1.0f, 0.0f));
  right.transform()->SetPosition(ledge + engine::Vector3(1.0f, 1.0f, 0.0f));
  harness().Step(2);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(HydraNumber(n).hero.get(), &right) << "hydra " << n;
  right.health = 0;
  // Setting health to 0 does not by itself clear isAlive here; the frames let the death be noticed
  // and the hydras turn to the hero who is left.
  harness().Step(3);
  ASSERT_FALSE(right.isAlive);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(HydraNumber(n).hero.get(), &left) << "hydra " << n;
}

TEST_F(HydraLairTest, EachHydraPaysItsOwnDeathOnceAndTheLastUnlocksTheLairAndPaysTheSouls) {
  EnterTheLair();
  game::Hero& hero = *Hero1();
  game::TreasureChest& chest = *HydraNumber(1).treasureChests[0];
  // Taken before the first kill, so the checks below measure only what the hydras add.
  const int events = hero.eventsCompleted;
  const int slain = hero.stats->enemiesSlain;

  Kill(HydraNumber(1));
  // No frame passes between the two deaths, so this also proves that simultaneous deaths are
  // logged and counted one by one.
  Kill(HydraNumber(2));
  harness().Step();
  EXPECT_EQ(LogLinesContaining("You destroyed a"), 2);
  EXPECT_EQ(hero.stats->enemiesSlain, slain + 2);
  EXPECT_TRUE(chest.lockedByBoss) << "a hydra still lives";
  EXPECT_EQ(ActiveSouls(), 0) << "no souls before the last hydra";
  EXPECT_EQ(hero.eventsCompleted, events);
  EXPECT_TRUE(manager_->HydrasAreAlive());

  Kill(HydraNumber(3));
  harness().Step();
  EXPECT_FALSE(manager_->HydrasAreAlive());
  EXPECT_FALSE(chest.lockedByBoss);
  EXPECT_EQ(hero.eventsCompleted, events + 1);
  EXPECT_EQ(LogLinesContaining("The hydra has been slain!"), 1);
  // Counted one frame after the last death, while the souls are still flying. The hero's two soul
  // bonuses are added to the base number, so the check holds whatever he carries.
  const int souls = ActiveSouls();
  EXPECT_EQ(souls,
            game::Boss::kDeathSouls + hero.passives.extraSouls + hero.passives.gear_extraSouls);

  // The slain take no more hits and pay nothing again.
  for (int n = 1; n <= 3; ++n) Hit(Head(HydraNumber(n)), 5);
  harness().Step();
  // A hit of 5 on a dead hydra must leave 0, not -5.
  EXPECT_EQ(HydraNumber(3).health, 0);
  EXPECT_EQ(LogLinesContaining("You destroyed a"), 3);
  EXPECT_EQ(LogLinesContaining("The hydra has been slain!"), 1);
  EXPECT_EQ(hero.eventsCompleted, events + 1);
  // Fewer souls are allowed because some may arrive during the extra frame; more would mean a
  // second payment.
  EXPECT_LE(ActiveSouls(), souls);
}

struct SpitCase {
  const char* name;
  bool twiceAsFast;
  bool flinchedOnce;
  int minGlobs;
  int maxGlobs;
};

class HydraSpitTest : public HydraLairTest, public ::testing::WithParamInterface<SpitCase> {};

// A glob every 2.3 to 3.3 s times the attack speed after a first one within 0.6 to 2.5 s;
// after a recoil two cycles run side by side.
TEST_P(HydraSpitTest, AHeadSpitsOnItsTimedCycle) {
  const SpitCase& c = GetParam();
  // The punishment is switched on in the town, before the hydras exist, so that they come up with
  // an attack speed of 0.5. The row is captured by reference, which holds because the function
  // runs inside this call.
  EnterTheLair([&] {
    if (!c.twiceAsFast) return;
    game::Punishments& p = UI()->punisher->finalPunishments;
    p.areEnabled = true;
    p.enemiesAttackTwiceAsFast = true;
  });
  // The globs chase the hero; he must outlast them all.
  Hero1()->maxHealth = Hero1()->health = 100000;
  game::Hydra& hydra = HydraNumber(1);
  EXPECT_EQ(hydra.attackSpeed, c.twiceAsFast ? 0.5f : 1.0f);
  for (int n = 2; n <= 3; ++n) HydraNumber(n).head->canVomit = false;
  if (c.flinchedOnce) {
    hydra.maxHealth = hydra.health = 100000;
    // Hydra 1 recoils at every head hit, so a single point of damage is enough to start the second
    // cycle.
    Hit(Head(hydra), 1);
    // The recoil and the recovery are over within 1.3 s.
    harness().StepSeconds(1.5f);
  }
  // Read after the recoil has settled, so globs spat during that wait do not count.
  const int before = hydra.head->globsSpat;
  int spitsWithTheJawOpening = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    // Comparing the counter around a single step finds the very frame of a spit, which is when the
    // jaw has to be opening.
    const int spat = hydra.head->globsSpat;
    harness().Step();
    // The jaw swings open as the glob leaves: the sign a player reads.
    if (hydra.head->globsSpat > spat && hydra.head->jaw->IsOpening()) ++spitsWithTheJawOpening;
  }
  const int globs = hydra.head->globsSpat - before;
  EXPECT_GE(globs, c.minGlobs) << c.name;
  EXPECT_LE(globs, c.maxGlobs) << c.name;
  EXPECT_EQ(spitsWithTheJawOpening, globs);
}

// The limits come from 1800 frames, or 30 s at 60 a second. At 3.3 s a glob, 30 / 3.3 = 9.1 gives
// at least 9; at 2.3 s, 30 / 2.3 = 13.04 leaves room for a 14th at the edge. Half the interval
// gives 18.2 and 26.1, hence 18 to 27. Two cycles side by side give at least 2 x 9 = 18.
INSTANTIATE_TEST_SUITE_P(Cycles, HydraSpitTest,
                         ::testing::Values(SpitCase{"normal", false, false, 9, 14},
                                           SpitCase{"twiceAsFast", true, false, 18, 27},
                                           SpitCase{"afterARecoil", false, true, 18, 27}),
                         [](const ::testing::TestParamInfo<SpitCase>& row) {
                           return row.param.name;
                         });

struct GlobCase {
  const char* name;
  bool shieldRaised;
  // The glob comes at the side the hero faces.
  bool inFront;
  bool blocked;
};

class HydraGlobTest : public HydraLairTest, public ::testing::WithParamInterface<GlobCase> {};

TEST_P(HydraGlobTest, ARaisedShieldFacingTheGlobStopsTheBurn) {
  EnterTheLair();
  SilenceTheHeads();
  const GlobCase& c = GetParam();
  game::Hero& hero = *Hero1();
  // The key stays down until the end of the test, so the shield is up when the glob arrives. The
  // half second gives it time to rise before health and blocks are noted.
  if (c.shieldRaised) harness().KeyDown(kShieldBlockKey);
  harness().StepSeconds(0.5f);
  const int health = hero.health;
  const int blocks = hero.stats->shieldBlocks;
  // The sign of the x scale tells which way the hero looks. If he faces left, a glob in front
  // starts at x - 1.6 and one behind him at x + 1.6.
  const float facing = hero.transform()->localScale().x > 0.0f ? 1.0f : -1.0f;
  const engine::Vector3 at = hero.transform()->position() +
                             engine::Vector3((c.inFront ? 1.6f : -1.6f) * facing, 0.3f, 0.0f);
  engine::GameObject* glob = engine::Instantiate(
      engine::Resources::Load(game::templates::kHydraVomit), at, engine::Quaternion::identity());
  // Held as a Ref because the glob is destroyed during the test: the Ref then tests false, where a
  // plain pointer would dangle.
  const engine::Ref<game::HydraVomit> vomit = glob->GetComponent<game::HydraVomit>();
  vomit->Init(&hero);
  // Set after Init, so 7 stands whatever Init writes.
  vomit->damage = 7;
  game::LevelCreator::GetLevelCreator()->AddToCurrentLevel(glob);
  harness().StepSeconds(1.0f);

  EXPECT_FALSE(vomit) << "the glob burst on the hero or his shield and is gone";
  // Unchanged health alone could also mean a miss. The block counter and the log line prove that
  // the shield caught the glob, and the missing drip shows that nothing got past it.
  if (c.blocked) {
    EXPECT_EQ(hero.health, health) << c.name;
    EXPECT_EQ(hero.stats->shieldBlocks, blocks + 1) << c.name;
    EXPECT_EQ(LogLinesContaining("blocked the"), 1) << c.name;
    EXPECT_FALSE(hero.drippingHydraVomit->IsDripping());
  } else {
    EXPECT_LT(hero.health, health) << c.name;
    EXPECT_EQ(hero.stats->shieldBlocks, blocks) << c.name;
    EXPECT_EQ(LogLinesContaining("singed you"), 1) << c.name;
    EXPECT_TRUE(hero.drippingHydraVomit->IsDripping());
  }
  harness().KeyUp(kShieldBlockKey);
}

INSTANTIATE_TEST_SUITE_P(Shield, HydraGlobTest,
                         ::testing::Values(GlobCase{"raisedFacing", true, true, true},
                                           GlobCase{"raisedAway", true, false, false},
                                           GlobCase{"lowered", false, true, false}),
                         [](const ::testing::TestParamInfo<GlobCase>& row) {
                           return row.param.name;
                         });

TEST_F(HydraLairTest, TheAcidPoolBurnsOnEntryThenAtMostEveryPointEightSeconds) {
  EnterTheLair();
  SilenceTheHeads();
  game::Hero& hero = *Hero1();
  hero.maxHealth = hero.health = 1000;
  auto* pool = manager_->transform()
                   ->parent()
                   ->gameObject()
                   ->GetComponentInChildren<game::HydraWaterDamageTrigger>();
  ASSERT_NE(pool, nullptr);
  const engine::Vector3 inside = pool->transform()->position();
  const engine::Vector3 outside =
      HydraNumber(1).treasureChests[0]->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
  // The velocity is cleared as well, because speed gathered while falling would otherwise carry
  // over and could take him away from the new spot.
  auto moveTo = [&](engine::Vector3 p) {
    hero.transform()->SetPosition(p);
    hero.thisRigidbody2D->SetVelocity(engine::Vector2::zero());
  };
  const std::string burn = "corroded you";

  moveTo(inside);
  harness().Step(2);
  EXPECT_EQ(LogLinesContaining(burn), 1) << "burnt on entering";
  EXPECT_TRUE(hero.drippingHydraVomit->IsDripping());
  // Out and back in at once does not burn again before 0.8 s are up.
  moveTo(outside);
  // Outside for 0.2 s and inside for 0.4 s adds up to about 0.6 s since the first burn, still
  // short of 0.8 s, so re-entering must not count as a fresh entry.
  harness().StepSeconds(0.2f);
  moveTo(inside);
  harness().StepSeconds(0.4f);
  EXPECT_EQ(LogLinesContaining(burn), 1);
  // Staying in: one burn at each 0.8 s mark.
  harness().StepSeconds(2.0f);
  EXPECT_EQ(LogLinesContaining(burn), 4) << "at 0, 0.8, 1.6 and 2.4 s";
  EXPECT_LT(hero.health, 1000);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(HydraNumber(n).health, HydraNumber(n).maxHealth) << "the pool never hurts a boss";
  }
}

// With no monster near, a katana press takes the hero to the nose of the living hydra that
// reaches farthest left; with every hydra slain it only slashes where he stands.
TEST_F(HydraLairTest, TheKatanaTeleportsBesideTheLeftmostLivingHydrasNose) {
  constexpr int kAttackKey = 276;
  EnterTheLair();
  SilenceTheHeads();
  game::Hero& hero = *Hero1();
  hero.maxHealth = hero.health = 100000;
  engine::GameObject* katana =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->katana(),
                          hero.transform()->position(), engine::Quaternion::identity());
  game::TreasureChest::InitLootForHero(nullptr, katana, &hero, true);
  const engine::Vector3 ledge =
      HydraNumber(1).treasureChests[0]->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
  // Ten frames let the hero settle before the press. The position is read one frame after it,
  // before any later movement can blur where he landed, and the half second lets the attack run
  // out before the next call.
  auto pressFrom = [&](engine::Vector3 at) {
    hero.transform()->SetPosition(at);
    harness().Step(10);
    harness().KeyDown(kAttackKey);
    harness().Step(1);
    const engine::Vector3 landed = hero.transform()->position();
    harness().KeyUp(kAttackKey);
    harness().StepSeconds(0.5f);
    return landed;
  };
  // Hydra 1 is removed first so that the target has to be chosen among the living.
  Kill(HydraNumber(1));
  harness().Step();
  // Hydra 2's nose is now the leftmost of the living.
  const engine::Vector3 nose = HydraNumber(2).head->nosePoint->transform()->position();
  const engine::Vector3 landed = pressFrom(ledge);
  // He must land on the left of the nose, and the check below allows up to 3 units of distance. A
  // positive x scale then means that he looks right, towards the hydra.
  EXPECT_LT(landed.x, nose.x);
  EXPECT_NEAR(landed.x, nose.x, 3.0f) << "beside the nose, not at the ledge";
  EXPECT_GT(hero.transform()->localScale().x, 0.0f) << "facing the hydra";
  EXPECT_EQ(LogLinesContaining("teleported you"), 1);

  Kill(HydraNumber(2));
  Kill(HydraNumber(3));
  const engine::Vector3 still = pressFrom(ledge);
  EXPECT_NEAR(still.x, ledge.x, 0.5f) << "no living hydra, no teleport";
  // The log still holds the first teleport, so an unchanged 1 means that this press added none.
  EXPECT_EQ(LogLinesContaining("teleported you"), 1);
}

// Keys alone against the three hydras, with a rocket launcher found as loot: every hydra falls
// through hits on its parts, the lair's chest opens and the achievement is recorded.
TEST_F(HydraLairTest, AFightByKeysSlaysTheLairPaysTheRewardAndRecordsHydraSlayer) {
  constexpr int kAttackKey = 276;
  constexpr int kWalkRightKey = 'd';
  EnterTheLair();
  game::Hero& hero = *Hero1();
  hero.maxHealth = hero.health = 100000;
  engine::GameObject* launcher =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->rocketLauncher(),
                          hero.transform()->position(), engine::Quaternion::identity());
  game::TreasureChest::InitLootForHero(nullptr, launcher, &hero, true);
  // On the lair's ledge beside its chest, facing the pool.
  const float ledge = HydraNumber(1).treasureChests[0]->transform()->position().x + 1.5f;
  hero.transform()->SetPosition(HydraNumber(1).treasureChests[0]->transform()->position() +
                                engine::Vector3(1.5f, 1.0f, 0.0f));
  harness().Step(30);
  // Coins held and coins lying about are added together, so picking some up does not upset the
  // later comparison, which asks for at least 3 x 6 = 18 more.
  const int coinsBefore = hero.coins + gametest::CountLive<game::Coin>(harness());
  std::vector<int> lowest(3);
  for (int n = 1; n <= 3; ++n) lowest[static_cast<size_t>(n - 1)] = HydraNumber(n).health;
  // Fire, and walk back to the ledge whenever the globs have pushed the hero off it.
  for (int press = 0; press < 600 && manager_->HydrasAreAlive(); ++press) {
    // The limit lies 1 unit left of the starting spot, so small pushes are ignored. Each walk of
    // 0.2 s uses up one of the 600 turns, which keeps the loop finite even if he is pushed back
    // again and again.
    if (hero.transform()->position().x < ledge - 1.0f) {
      harness().KeyDown(kWalkRightKey);
      harness().StepSeconds(0.2f);
      harness().KeyUp(kWalkRightKey);
      continue;
    }
    // A shot takes two frames and 0.4 s, so 600 turns come to at most about 260 s of game time.
    // The key is released each time, so every turn makes a new press.
    harness().KeyDown(kAttackKey);
    harness().Step(2);
    harness().KeyUp(kAttackKey);
    harness().StepSeconds(0.4f);
  }
  EXPECT_FALSE(manager_->HydrasAreAlive());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(HydraNumber(n).health, 0) << "hydra " << n;
  EXPECT_FALSE(HydraNumber(1).treasureChests[0]->lockedByBoss);
  // All three hydras start with the same health, so three times the first one's is the total. For
  // whole numbers, more than 3h - 1 means at least 3h: with 66 each, at least 198.
  EXPECT_GT(hero.stats->damageDealt, 3 * lowest[0] - 1);
  // Each hydra's coins fly out of its head, to be picked up or lying about the lair.
  EXPECT_GE(hero.coins + gametest::CountLive<game::Coin>(harness()), coinsBefore + 3 * 6);
  EXPECT_TRUE(harness().LogContains("Local achievement earned: Hydra Slayer"));
}

}  // namespace
