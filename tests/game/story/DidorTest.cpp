/*
 * Fights Didor in its lair and checks its parts, timers, thrown balls, swapper orb and death
 * reward. Each test gets its boss from EnterTheLair; those that need it to keep still then call
 * HoldDidorBesideHero, while the timer test leaves the attacks running. Damage goes in either by
 * direct calls on the three parts or by real key presses, and the results are read from Didor, the
 * hero's stats, the level container, the combat log and the audio records. Those stats and records
 * add up over time, so the tests take a value beforehand and compare against it.
 */
#include "game/story/Didor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PersistentFiles.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/FileLoader.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogEvent.h"
#include "game/hud/MyUI.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/progression/Coin.h"
#include "game/progression/Heart.h"
#include "game/progression/LocalAchievementManager.h"
#include "game/progression/Punisher.h"
#include "game/progression/Soul.h"
#include "game/progression/TreasureChest.h"
#include "game/story/DidorBody.h"
#include "game/story/DidorBossBody.h"
#include "game/story/DidorGlowball.h"
#include "game/story/DidorShaker.h"
#include "game/story/DidorSwapperOrb.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kAttackKey = 276;
constexpr int kShieldKey = 275;

// Didor in its lair, reached as a run reaches it: the town, one room, then the lair.
class DidorTest : public gametest::GameSceneTest {
 protected:
  game::Didor& EnterTheLair() {
    game::LevelCreator& lc = EnterRoom(game::templates::kDidorRoom);
    game::Didor* didor = lc.currentLevelContainer->GetComponentInChildren<game::Didor>();
    EXPECT_NE(didor, nullptr);
    return *didor;
  }

  static game::Hero& Hero() { return *Hero1(); }

  // Didor hovers just in front of the hero, glide and attacks stopped, so a test decides
  // what happens.
  void HoldDidorBesideHero(game::Didor& didor, float dx = 1.6f) {
    // Called without a name, this drops the pending attack timers, so it has to come after the
    // lair has armed them. A later Init would set them going again.
    didor.CancelInvoke();
    const engine::Vector3 at = Hero().transform()->position() + engine::Vector3(dx, 0.6f, 0.0f);
    didor.transform()->SetPosition(at);
    // Position, origin and target all become the same point, which leaves the glide no distance to
    // cover. Moving the transform alone would leave it an old target to head for.
    didor.origPosition = at;
    didor.targetPosition = at;
  }

  // The parts come from Didor's own references and not from a search of its children, so they can
  // still be reached after death has detached them from its transform.
  static std::vector<game::DidorBossBody*> Parts(const game::Didor& didor) {
    return {didor.head.get(), didor.frontBall.get(), didor.backBall.get()};
  }

  // Counts the components under the current level container. Objects already marked for
  // destruction can still be in the tree, so they are left out.
  template <class T>
  static int InRoom(const game::LevelCreator& lc) {
    int n = 0;
    for (T* each : lc.currentLevelContainer->GetComponentsInChildren<T>()) {
      if (!each->gameObject()->IsDestroying()) ++n;
    }
    return n;
  }

  // Counts every matching sound since the records began, so callers compare two readings instead
  // of expecting a fixed number.
  size_t Played(const std::string& source) {
    const auto& records = harness().engine().audio().records();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                             [&](const auto& r) { return r.source == source; }));
  }
};

TEST_F(DidorTest, TheLairHoldsDidorOnItsFlightPointsWithItsChestLockedUntilItDies) {
  game::Didor& didor = EnterTheLair();
  const game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  EXPECT_EQ(didor.waypoints.size(), 52u);
  EXPECT_TRUE(didor.isAlive);
  EXPECT_TRUE(didor.enabled()) << "armed by the builder's last step";
  // The expected values come from the level creator's stats, so retuning the boss does not break
  // the test.
  EXPECT_EQ(didor.maxHealth, lc.didorStats.health);
  EXPECT_EQ(didor.health, didor.maxHealth);
  EXPECT_EQ(didor.baseDamage, lc.didorStats.damage);
  EXPECT_EQ(didor.gameObject()->name(), "Didor");
  ASSERT_EQ(didor.treasureChests.size(), 1u) << "one chest for one player";
  EXPECT_TRUE(didor.treasureChests[0]->lockedByBoss);
  // It glides from point to point: within a few seconds it stands on another one.
  const engine::Vector3 start = didor.transform()->position();
  harness().StepSeconds(6.0f);
  EXPECT_NE(didor.transform()->position(), start);
}

TEST_F(DidorTest, DamageEntersOnlyThroughItsThreePartsAndBruisesShowAsHealthFalls) {
  game::Didor& didor = EnterTheLair();
  HoldDidorBesideHero(didor);
  // Every collider a weapon could reach on the boss layer is one of the three parts.
  int bossColliders = 0;
  for (engine::Collider2D* c : didor.gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
    if (c->gameObject()->layer() != game::layers::kBossBodies) continue;
    ++bossColliders;
    EXPECT_TRUE(c->gameObject()->GetComponent<game::DidorBossBody>()) << c->gameObject()->name();
    EXPECT_TRUE(c->gameObject()->CompareTag(game::tags::kBossBody));
  }
  // The count backs up the loop: with no collider on the boss layer, the checks inside it would
  // never run and the test would pass without proving anything.
  EXPECT_EQ(bossColliders, 3);
  EXPECT_EQ(didor.GetComponent<engine::Collider2D>(), nullptr) << "the root takes no hits";

  const int full = didor.maxHealth;
  int expected = full;
  int step = 0;
  for (game::DidorBossBody* part : Parts(didor)) {
    // Each part gets a different amount, 10, 11 and then 12, so a lost or doubled hit shows up at
    // once. After the loop, health must be 33 below full.
    part->DealDamageAndStuff(10 + step, part->transform()->position(), true, false);
    expected -= 10 + step;
    ++step;
    EXPECT_EQ(didor.health, expected) << part->gameObject()->name();
  }
  EXPECT_TRUE(didor.bruiseParticles[0]->emission().enabled) << "the first hit bruises";
  EXPECT_FALSE(didor.bruiseParticles[1]->emission().enabled);
  EXPECT_TRUE(didor.shaker->enabled()) << "each hit shakes the body";

  // At half health three of the four bruises glow.
  const int toHalf = didor.health - full / 2;
  didor.head->DealDamageAndStuff(toHalf, didor.head->transform()->position(), true, false);
  EXPECT_TRUE(didor.hasGivenHalfwayHealthGlobe);
  int on = 0;
  for (const auto& bruise : didor.bruiseParticles) on += bruise->emission().enabled ? 1 : 0;
  EXPECT_EQ(on, 3);

  // A real axe blow in reach lands once, through a part.
  const int before = didor.health;
  harness().StepSeconds(0.6f);
  harness().KeyDown(kAttackKey);
  harness().Step();
  harness().KeyUp(kAttackKey);
  harness().StepSeconds(0.5f);
  EXPECT_LT(didor.health, before) << "the hero's axe";
  // The hero's total matches the axe's loss alone, so the hits dealt by direct calls above are not
  // credited to him.
  EXPECT_EQ(Hero().stats->damageDealt, before - didor.health);
}

TEST_F(DidorTest, AxeBlowsAloneSlayItAndTheDeathStepsRunOnceAndPayTheReward) {
  game::Didor& didor = EnterTheLair();
  const game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  HoldDidorBesideHero(didor);
  game::Hero& hero = Hero();
  const int events = hero.eventsCompleted;
  const int slain = hero.stats->enemiesSlain;

  // Blow after blow, each one landing through a part, until it falls.
  int blows = 0;
  // The limit keeps a boss that never dies from hanging the test: 200 blows take a little over 80
  // s of stepped time. A blow that takes no health ends the test sooner.
  while (didor.isAlive && blows < 200) {
    const int before = didor.health;
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().StepSeconds(0.4f);
    ++blows;
    ASSERT_LT(didor.health, before) << "blow " << blows << " missed";
  }
  EXPECT_GT(blows, 10) << "a long fight";
  // The last blow may deal more than was left, yet health must stop at exactly zero.
  EXPECT_EQ(didor.health, 0);
  EXPECT_FALSE(didor.isAlive);
  EXPECT_FALSE(didor.enabled());
  EXPECT_FALSE(didor.treasureChests[0]->lockedByBoss) << "the lair's chest opens";
  EXPECT_EQ(hero.eventsCompleted, events + 1);
  EXPECT_EQ(hero.stats->enemiesSlain, slain + 1);
  for (game::DidorBossBody* part : Parts(didor)) {
    // A dead part has to leave the boss layer, get a dynamic body and come off the root. If it
    // were still a child, it would go on following Didor's transform.
    EXPECT_EQ(part->gameObject()->layer(), game::layers::kDebris) << part->gameObject()->name();
    EXPECT_EQ(part->GetComponent<engine::Rigidbody2D>()->bodyType(),
              engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(part->transform()->IsChildOf(didor.transform())) << "fallen off";
  }
  EXPECT_EQ(InRoom<game::Heart>(lc), 3);
  // Hearts and keys are counted exactly, while coins only need to be present, so the test does not
  // depend on how many drop.
  EXPECT_GE(InRoom<game::Coin>(lc), 1);
  EXPECT_EQ(InRoom<game::SmallKey>(lc), 1);
  const auto& earned = game::LocalAchievementManager::Get()->achievements;
  EXPECT_TRUE(std::any_of(earned.begin(), earned.end(), [](const auto& a) {
    return a.title == "Nightmare Begone" && a.IsEarned();
  }));
  // And written down in the achievements file.
  const std::string record =
      game::FileLoader::CurrentPath(game::FileLoader::LocalAchievementsRecordPart);
  // Saving may still be under way at this point; the file is read only once the pending writes are
  // done.
  engine::Files::FinishPendingWrites();
  const auto bytes = engine::Files::ReadAllBytes(record);
  ASSERT_TRUE(bytes.ok()) << record;
  const std::string text(bytes.value().begin(), bytes.value().end());
  EXPECT_NE(text.find("Nightmare Begone"), std::string::npos);

  // Hits on the remains change nothing.
  harness().StepSeconds(1.0f);
  // Read after the one-second wait, so yelps from the killing blow itself are not counted against
  // the hits that follow.
  const size_t yelps = Played("YelpSound");
  for (game::DidorBossBody* part : Parts(didor)) {
    part->DealDamageAndStuff(50, part->transform()->position(), true, false);
  }
  // The three extra hits add up to 150 points. They must neither push health below zero nor run
  // the death steps again, which would raise the counts below.
  EXPECT_EQ(didor.health, 0);
  EXPECT_EQ(hero.eventsCompleted, events + 1);
  EXPECT_EQ(hero.stats->enemiesSlain, slain + 1);
  EXPECT_EQ(InRoom<game::SmallKey>(lc), 1);
  EXPECT_EQ(Played("YelpSound"), yelps);
}

// The attack timers, on the seeded random stream: the first single glowball within 2..3 s of
// arming (times the attack speed), and again every 2..3 s.
TEST_F(DidorTest, GlowballsComeOnTheirTimerAndTwiceAsFastUnderThePunishment) {
  struct Case {
    bool twiceAsFast;
    float speed;
  };
  for (const Case c : {Case{false, 1.0f}, Case{true, 0.5f}}) {
    SCOPED_TRACE(c.twiceAsFast ? "twice as fast" : "normal");
    game::Didor& didor = EnterTheLair();
    game::Punisher* punisher = UI()->punisher.get();
    // The punishment has to be set before Init, because the attack speed checked right after it
    // must already reflect these flags.
    punisher->finalPunishments.areEnabled = c.twiceAsFast;
    punisher->finalPunishments.enemiesAttackTwiceAsFast = c.twiceAsFast;
    didor.SetEnabled(false);
    // Arming Didor again starts the delays from this moment, whatever time was spent on entering
    // the lair.
    didor.Init(&Hero());
    EXPECT_FLOAT_EQ(didor.attackSpeed, c.speed);
    const size_t before = Played("LaunchGlowballSound");
    // At normal speed this waits 2 - 0.1 = 1.9 s, and the next wait of 1.2 s reaches 3.1 s, past
    // the longest delay. At half the delay the same sums give 0.9 s and then 1.6 s, against a
    // longest delay of 1.5 s.
    harness().StepSeconds(game::Didor::kMinGlowballDelay * c.speed - 0.1f);
    EXPECT_EQ(Played("LaunchGlowballSound"), before) << "not before the shortest delay";
    harness().StepSeconds(
        (game::Didor::kMaxGlowballDelay - game::Didor::kMinGlowballDelay) * c.speed + 0.2f);
    EXPECT_GE(Played("LaunchGlowballSound"), before + 1) << "by the longest delay";
    // Over the next six seconds, two or three more single throws (each 2..3 s apart).
    const size_t later = Played("LaunchGlowballSound");
    // The window shrinks with the attack speed, so both cases expect the same count: gaps of 3 s
    // fit two throws into 6 s and gaps of 2 s fit three. For the faster case that is 3 s with gaps
    // of 1 to 1.5 s.
    harness().StepSeconds(6.0f * c.speed);
    const size_t singles = Played("LaunchGlowballSound") - later;
    EXPECT_GE(singles, 2u);
    // A mass attack adds five launch sounds at once; without one, at most three singles.
    if (singles < 5) {
      EXPECT_LE(singles, 3u);
    }
  }
}

// Looks for the text anywhere in a description and goes through the whole log, older events
// included.
bool LogHas(const std::string& part) {
  const auto& events = game::MyUI::GetUI()->combatLog->events;
  return std::any_of(events.begin(), events.end(),
                     [&](const auto& e) { return e.description.find(part) != std::string::npos; });
}

TEST_F(DidorTest, TheSwapperOrbWaitsOnTheBodyThenPutsOneOfTheHerosOwnWeaponsInHisHand) {
  game::Didor& didor = EnterTheLair();
  game::DevConsole& console = *UI()->devConsole;
  // The hero needs other weapons of his own, or the orb could never put a different one in his
  // hand.
  ASSERT_TRUE(console.RunCommand("give katana"));
  ASSERT_TRUE(console.RunCommand("give club"));
  game::Inventory& inventory = *Hero().inventory;
  HoldDidorBesideHero(didor, 3.0f);
  harness().Step(2);

  // Draws until the orb picks a weapon other than the one in hand, on the seeded stream.
  bool changed = false;
  for (int tries = 0; tries < 6 && !changed; ++tries) {
    const engine::Ref<game::InventoryItem> before = inventory.equippedItem;
    didor.CastSwapperOrb();
    // Drops any further cast that is queued under this name, so each try follows a single orb.
    didor.CancelInvoke("CastSwapperOrb");
    // The orb is held through a Ref, which turns false once the orb is destroyed; the landing
    // check below relies on that. The lookup passes true because the waiting orb is not enabled
    // yet.
    const engine::Ref<game::DidorSwapperOrb> orb =
        didor.body->gameObject()->GetComponentInChildren<game::DidorSwapperOrb>(true);
    ASSERT_TRUE(orb) << "waiting on the body";
    EXPECT_FALSE(orb->enabled());
    harness().StepSeconds(game::Didor::kMinOrbWait - 0.1f);
    EXPECT_TRUE(orb->transform()->IsChildOf(didor.body->transform())) << "still waiting";
    // The 2 s cover what is left of the wait as well as the flight to the hero.
    harness().StepSeconds(2.0f);
    EXPECT_FALSE(orb) << "landed";
    game::InventoryItem* now = inventory.equippedItem.get();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(dynamic_cast<game::Weapon2*>(now), nullptr) << now->gameObject()->name();
    EXPECT_TRUE(LogHas("made you equip"));
    // The draw may pick the weapon already in hand, which is no failure, so the loop allows up to
    // six tries for a real change.
    changed = now != before.get();
  }
  EXPECT_TRUE(changed);
}

TEST_F(DidorTest, ARaisedShieldFacingAGlowballBlocksItAndTheBallEnds) {
  struct Case {
    bool shieldUp;
    bool hurt;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.shieldUp ? "shield up" : "shield down");
    game::Didor& didor = EnterTheLair();
    game::Hero& hero = Hero();
    HoldDidorBesideHero(didor, 3.0f);
    // The hero faces Didor.
    engine::Vector3 scale = hero.transform()->localScale();
    // A positive x scale turns the hero to the right, where Didor stands and the ball starts. Only
    // the sign can change, not his size.
    scale.x = std::abs(scale.x);
    hero.transform()->SetLocalScale(scale);
    if (c.shieldUp) harness().KeyDown(kShieldKey);
    harness().StepSeconds(0.5f);
    const int health = hero.health;
    const int blocks = hero.stats->shieldBlocks;
    // A ball flying straight at the hero's chest from the side he faces.
    engine::GameObject* ball = engine::Instantiate(
        didor.glowballPrefab.get(), hero.transform()->position() + engine::Vector3(2.5f, 0.3f, 0),
        engine::Quaternion::identity());
    auto* glowball = ball->GetComponent<game::DidorGlowball>();
    glowball->didor = &didor;
    glowball->Init(&hero);
    // Gravity and velocity are set after Init, so nothing it sets can replace them. At 10 units a
    // second the ball covers its 2.5 units in about 0.25 s, well inside the 0.6 s stepped below.
    glowball->thisRigidbody2D->SetGravityScale(0.0f);
    glowball->thisRigidbody2D->SetVelocity({-10.0f, 0.0f});
    const engine::Ref<engine::GameObject> flying = ball;
    harness().StepSeconds(0.6f);
    EXPECT_FALSE(flying) << "the ball ends on the hero or his shield";
    // Comparing with the expected flag tests both directions: the unshielded hero must lose health
    // without a block being counted, and the shielded one must block and lose none.
    EXPECT_EQ(hero.health < health, c.hurt);
    EXPECT_EQ(hero.stats->shieldBlocks > blocks, !c.hurt);
    // The key was held for the whole flight; letting it go here keeps it from staying down after
    // the case.
    if (c.shieldUp) harness().KeyUp(kShieldKey);
  }
}

}  // namespace
