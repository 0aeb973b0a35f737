#include "game/story/RhinoCatBoss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogEvent.h"
#include "game/hud/MyUI.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/progression/Heart.h"
#include "game/progression/Soul.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Conversation.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBossBody.h"
#include "game/story/RhinoCatSpikeProjectile.h"
#include "game/story/SpeechBubble.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kAttackKey = 276;
constexpr int kShieldKey = 275;

// The kidnapping boss room, reached as a run reaches it, its monsters gone and the cat made
// the boss by the console line that stands in for the laxative hand-over.
class RhinoCatBossTest : public gametest::GameSceneTest {
 protected:
  game::LevelCreator& EnterTheBossRoom() {
    game::LevelCreator& lc = EnterRoom(game::templates::kKidnappingBossRoom);
    EXPECT_TRUE(Console().RunCommand("slay all monsters"));
    harness().Step(2);
    return lc;
  }

  game::RhinoCatBoss& StartTheFight() {
    game::LevelCreator& lc = EnterTheBossRoom();
    EXPECT_TRUE(Console().RunCommand("spawn boss rhinocat"));
    // Its first frame arms it.
    harness().Step();
    game::RhinoCatBoss* boss =
        lc.currentLevelContainer->GetComponentInChildren<game::RhinoCatBoss>();
    EXPECT_NE(boss, nullptr);
    Hero().maxHealth = Hero().health = 100000;
    return *boss;
  }

  static game::DevConsole& Console() { return *game::DevConsole::Global; }
  static game::Hero& Hero() { return *Hero1(); }
  static game::RhinoCatBossBody& Body(const game::RhinoCatBoss& boss) {
    return *boss.body->GetComponent<game::RhinoCatBossBody>();
  }
  static void Hit(const game::RhinoCatBoss& boss, int amount) {
    Body(boss).DealDamageAndStuff(amount, boss.body->transform()->position(), true, false);
  }

  // The line the caged lady shows, once its bubble is up.
  static std::string LadySays(const game::RhinoCatBoss& boss) {
    const game::SpeechBubble* bubble =
        boss.ladyA ? boss.ladyA->conversation->currentSpeechBubble.get() : nullptr;
    return bubble ? bubble->words : std::string();
  }

  static int LogLinesContaining(const std::string& text) {
    const auto& events = UI()->combatLog->events;
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
      return e.description.find(text) != std::string::npos;
    }));
  }

  size_t Played(const std::string& source) {
    const auto& records = harness().engine().audio().records();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                             [&](const auto& r) { return r.source == source; }));
  }

  template <class T>
  static int InRoom(const game::LevelCreator& lc) {
    int n = 0;
    for (T* each : lc.currentLevelContainer->GetComponentsInChildren<T>()) {
      if (!each->gameObject()->IsDestroying()) ++n;
    }
    return n;
  }

  static std::vector<game::RhinoCatSpikeProjectile*> Spikes() {
    std::vector<game::RhinoCatSpikeProjectile*> live;
    const game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
    for (auto* spike :
         lc.currentLevelContainer->GetComponentsInChildren<game::RhinoCatSpikeProjectile>()) {
      if (!spike->gameObject()->IsDestroying()) live.push_back(spike);
    }
    return live;
  }
};

TEST_F(RhinoCatBossTest, TheConsoleLineMakesTheCatTheBossWhereHeSatAndTheFightWakesTheLady) {
  game::LevelCreator& lc = EnterTheBossRoom();
  game::RhinoCat* cat = lc.currentLevelContainer->GetComponentInChildren<game::RhinoCat>();
  ASSERT_NE(cat, nullptr);
  const engine::Vector3 sat = cat->transform()->position();
  const engine::Ref<engine::GameObject> talkingCat = cat->gameObject();
  const size_t chests =
      engine::GameObject::FindGameObjectsWithTag(game::tags::kTreasureChest).size();
  ASSERT_TRUE(Console().RunCommand("spawn boss rhinocat"));
  EXPECT_FALSE(Console().RunCommand("spawn boss rhinocat")) << "one boss only";
  harness().Step();
  EXPECT_FALSE(talkingCat) << "the talking cat is gone";

  auto* boss = lc.currentLevelContainer->GetComponentInChildren<game::RhinoCatBoss>();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->hasBeenInitialised);
  EXPECT_TRUE(boss->isAlive);
  EXPECT_EQ(boss->gameObject()->name(), "Ve Zavizaz");
  EXPECT_TRUE(boss->gameObject()->CompareTag(game::tags::kBoss));
  EXPECT_NEAR(boss->startingPosition.x, sat.x, 0.01f);
  EXPECT_LT(boss->transform()->localScale().x, 0.0f) << "mirrored, as the scene leaves him";
  EXPECT_EQ(boss->maxHealth, lc.biggunsStats.health) << "one hero";
  EXPECT_EQ(boss->health, boss->maxHealth);
  EXPECT_EQ(boss->baseDamage, lc.biggunsStats.damage);
  EXPECT_EQ(boss->treasureChests.size(), chests);
  EXPECT_EQ(boss->healthTier, 0);
  ASSERT_TRUE(boss->ladyA);
  EXPECT_NEAR(Hero().transform()->position().x, sat.x - 12.0f, 0.01f);
  const game::HomeTownManager& story = *UI()->homeTownManager;
  EXPECT_FALSE(story.biggunsNeedsLaxative);
  EXPECT_FALSE(story.heroHasLaxativeForBigguns);
  harness().StepSeconds(0.3f);
  EXPECT_EQ(LadySays(*boss), game::LanguageManager::GetString("Ashcrondel_Cage_1"))
      << "the fight's start moves her to her first cage line";
}

TEST_F(RhinoCatBossTest, TheConsoleLineIsRefusedOutsideTheCatsRoom) {
  StartGameScene();
  BuildTheTown();
  EXPECT_FALSE(Console().RunCommand("spawn boss rhinocat"));
  EXPECT_EQ(gametest::CountLive<game::RhinoCatBoss>(harness()), 0);
}

// Four tiers by the health left: each rise bloodies the sprites one step and moves the lady on
// one line, whatever the size of the blow.
TEST_F(RhinoCatBossTest, HealthTiersBloodyItsSpritesAndMoveTheLadyOnOneLineATier) {
  game::RhinoCatBoss& boss = StartTheFight();
  boss.CancelInvoke();
  game::SettingsManager::Global->savedSettings.allowBlood = true;
  boss.maxHealth = boss.health = 1000;
  struct Row {
    int damage;
    int tier;
    const char* ladyLine;
  };
  const Row rows[] = {
      {1, 1, "Ashcrondel_Cage_2"},    // the first point of damage
      {333, 1, "Ashcrondel_Cage_2"},  // 666 of 1000: exactly 0.666 is still tier 1
      {1, 2, "Ashcrondel_Cage_3"},   {332, 2, "Ashcrondel_Cage_3"},  // 333 of 1000
      {1, 3, "Ashcrondel_Cage_4"},
  };
  harness().StepSeconds(3.0f);
  for (const Row& row : rows) {
    Hit(boss, row.damage);
    // Long enough for a line to be typed out, so that the next rise is not ignored.
    harness().StepSeconds(4.0f);
    const std::string at = "health " + std::to_string(boss.health);
    EXPECT_EQ(boss.healthTier, row.tier) << at;
    const std::string suffix = std::to_string(row.tier);
    EXPECT_EQ(boss.body->sprite().name, "RhinoCatBossBody" + suffix) << at;
    EXPECT_EQ(boss.head->sprite().name, "RhinoCatBossHead" + suffix) << at;
    EXPECT_EQ(LadySays(boss), game::LanguageManager::GetString(row.ladyLine)) << at;
  }
  // Each tier's bleeding started in its turn and goes on.
  for (const auto* emitter :
       {&boss.bodyBloodSplash1, &boss.bodyBloodSplash2, &boss.bodyBloodSplash3,
        &boss.headBloodSplash1, &boss.headBloodSplash2, &boss.headBloodSplash3}) {
    EXPECT_TRUE((*emitter)->emission().enabled);
  }
  EXPECT_TRUE(boss.hasGivenHalfwayHealthGlobe);
  EXPECT_EQ(boss.health, 332);
}

TEST_F(RhinoCatBossTest, WithBloodOffHitsSparkAndTheHealthySpritesStayToTheEnd) {
  game::RhinoCatBoss& boss = StartTheFight();
  boss.CancelInvoke();
  game::SettingsManager::Global->savedSettings.allowBlood = false;
  engine::ParticleSystem& sparks = *game::ParticleManager::Global->familyFriendlyHitSparks;
  sparks.Clear();
  const int bloodBefore = boss.bloodSplash->particleCount();
  Hit(boss, boss.maxHealth / 2);
  EXPECT_EQ(sparks.particleCount(), game::RhinoCatBossBody::kFamilyFriendlySparks);
  EXPECT_EQ(boss.bloodSplash->particleCount(), bloodBefore);
  EXPECT_EQ(boss.healthTier, 2) << "the tier still counts for the lady";
  EXPECT_EQ(boss.body->sprite().name, "RhinoCatBossBody0");
  EXPECT_EQ(boss.head->sprite().name, "RhinoCatBossHead0");
  EXPECT_FALSE(boss.bodyBloodSplash1->emission().enabled);
  EXPECT_FALSE(boss.headBloodSplash2->emission().enabled);
}

// Whatever the cat had planned, a hero's attack release or shield raise starts a new attack in
// that very frame; a shield held, a hero who cannot act and a volley under way change nothing.
TEST_F(RhinoCatBossTest, AnAttackReleaseOrAShieldRaiseStartsAnAttackAtOnce) {
  game::RhinoCatBoss& boss = StartTheFight();
  auto attackStarted = [&] { return boss.IsInvoking(); };

  // Attack: the press alone does nothing, the release answers.
  boss.CancelInvoke();
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_FALSE(attackStarted()) << "pressing Attack";
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_TRUE(attackStarted()) << "releasing Attack";
  harness().StepSeconds(6.0f);

  // ShieldBlock: the press answers, holding it does not again.
  boss.CancelInvoke();
  boss.isDoingShootingSequence = false;
  harness().KeyDown(kShieldKey);
  harness().Step();
  EXPECT_TRUE(attackStarted()) << "raising the shield";
  boss.CancelInvoke();
  boss.isDoingShootingSequence = false;
  harness().Step(20);
  EXPECT_FALSE(attackStarted()) << "holding the shield";
  harness().KeyUp(kShieldKey);
  harness().StepSeconds(6.0f);

  // A hero held in a talk cannot act, and the cat does not answer him.
  boss.CancelInvoke();
  boss.isDoingShootingSequence = false;
  Hero().currentConversation = boss.ladyA->conversation;
  harness().KeyDown(kShieldKey);
  harness().Step();
  EXPECT_FALSE(attackStarted()) << "a hero in a talk";
  harness().KeyUp(kShieldKey);
  Hero().currentConversation = nullptr;
  harness().Step();

  // During a volley the cat keeps to it.
  boss.CancelInvoke();
  for (int tries = 0; tries < 50 && !boss.isDoingShootingSequence; ++tries) {
    boss.CancelInvoke();
    boss.PerformRandomAttack();
  }
  ASSERT_TRUE(boss.isDoingShootingSequence);
  harness().KeyDown(kShieldKey);
  harness().Step();
  EXPECT_TRUE(boss.IsInvoking("ShootSpikes")) << "the volley goes on";
  EXPECT_FALSE(boss.IsInvoking("LeapTowardsStartingPosition"));
  harness().KeyUp(kShieldKey);
}

// A leap lands the cat by the hero with a thud and a shake, and the way home follows.
TEST_F(RhinoCatBossTest, ALeapCarriesTheCatToTheHeroAndBackToWhereItStood) {
  game::RhinoCatBoss& boss = StartTheFight();
  boss.CancelInvoke();
  harness().StepSeconds(1.0f);
  const float home = boss.startingPosition.x;
  const float heroX = Hero().transform()->position().x;
  const size_t thuds = Played("FeetLandingSound");
  boss.LeapTowardsHero();
  EXPECT_TRUE(boss.IsInvoking("LeapTowardsStartingPosition"));
  float nearest = std::fabs(boss.transform()->position().x - heroX);
  for (int i = 0; i < 150; ++i) {
    harness().Step();
    nearest = std::min(nearest, std::fabs(boss.transform()->position().x - heroX));
  }
  EXPECT_LT(nearest, 4.0f) << "it came down beside the hero";
  EXPECT_GT(Played("FeetLandingSound"), thuds) << "the landing thuds";
  // The return leap comes at the latest 4.5 s after the take-off, then 2 s of flight; the
  // attack it schedules is held back here.
  int frames = 150;
  for (; frames < 300 && boss.IsInvoking("LeapTowardsStartingPosition"); ++frames) {
    harness().Step();
  }
  EXPECT_LE(frames, 4.5f * 60.0f + 1.0f) << "the way home is taken in time";
  EXPECT_TRUE(boss.IsInvoking("PerformRandomAttack")) << "and the next attack follows";
  boss.CancelInvoke("PerformRandomAttack");
  harness().StepSeconds(2.5f);
  EXPECT_NEAR(boss.transform()->position().x, home, 1.5f);
}

TEST_F(RhinoCatBossTest, ASpikeDealsAFifthOfTheBossDamageRoundedAndNeverLessThanOne) {
  const struct {
    int bossDamage;
    int spike;
  } rows[] = {{1, 1}, {4, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {20, 4}};
  for (const auto& row : rows) {
    EXPECT_EQ(game::RhinoCatSpikeProjectile::DamageFor(row.bossDamage), row.spike)
        << "boss damage " << row.bossDamage;
  }
}

// A volley: one spike from each spike of the back, flying up first and then homing in on the
// hero, through the room's walls; it ends on him or on his raised shield.
class RhinoCatSpikeTest : public RhinoCatBossTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RhinoCatSpikeTest, AVolleysSpikesHomeInOnTheHeroAndARaisedShieldBlocksThem) {
  const bool shieldUp = GetParam();
  {
    game::RhinoCatBoss& boss = StartTheFight();
    boss.baseDamage = 20;
    if (shieldUp) harness().KeyDown(kShieldKey);
    harness().Step(10);
    // Held still: only the volley of the test flies.
    boss.SetEnabled(false);
    harness().Step();
    const int health = Hero().health;
    const int blocks = Hero().stats->shieldBlocks;
    boss.ShootSpikes();
    std::vector<game::RhinoCatSpikeProjectile*> spikes = Spikes();
    ASSERT_EQ(spikes.size(), boss.spikes.size());
    const engine::Ref<engine::GameObject> first = spikes[0]->gameObject();
    const float startY = first->transform()->position().y;
    float highest = startY;
    for (int i = 0; i < 600 && !Spikes().empty(); ++i) {
      harness().Step();
      if (first) highest = std::max(highest, first->transform()->position().y);
    }
    EXPECT_TRUE(Spikes().empty()) << "every spike met the hero";
    EXPECT_GT(highest, startY + 1.0f) << "a spike flies up before it bends down";
    const int spike = game::RhinoCatSpikeProjectile::DamageFor(20);
    const int n = static_cast<int>(boss.spikes.size());
    if (shieldUp) {
      EXPECT_EQ(Hero().health, health);
      EXPECT_EQ(Hero().stats->shieldBlocks, blocks + n);
      EXPECT_EQ(LogLinesContaining("pointy spike</color>."), n);
    } else {
      EXPECT_EQ(Hero().health, health - n * spike);
      EXPECT_EQ(LogLinesContaining("thwacked you for " + std::to_string(spike)), n);
    }
    if (shieldUp) harness().KeyUp(kShieldKey);
  }
}

INSTANTIATE_TEST_SUITE_P(Shield, RhinoCatSpikeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Raised" : "Down"; });

TEST_F(RhinoCatBossTest, ARocketThatStrikesItsBodyHurtsItThroughItsBody) {
  game::RhinoCatBoss& boss = StartTheFight();
  boss.SetEnabled(false);
  game::Hero& hero = Hero();
  engine::GameObject* launcher =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->rocketLauncher(),
                          hero.transform()->position(), engine::Quaternion::identity());
  game::TreasureChest::InitLootForHero(nullptr, launcher, &hero, true);
  // Only the root's collider left to strike: the direct hit on the cat's object.
  for (engine::Collider2D* part : boss.body->gameObject()->GetComponents<engine::Collider2D>()) {
    part->SetEnabled(false);
  }
  harness().StepSeconds(1.0f);
  // Held in the air just ahead of the hero, where his rockets fly.
  boss.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  boss.transform()->SetPosition(hero.transform()->position() + engine::Vector3(5.0f, 0.3f, 0.0f));
  harness().Step(2);
  const int before = boss.health;
  for (int press = 0; press < 10 && boss.health == before; ++press) {
    harness().KeyDown(kAttackKey);
    harness().Step(2);
    harness().KeyUp(kAttackKey);
    harness().StepSeconds(1.0f);
  }
  EXPECT_LT(boss.health, before);
  EXPECT_EQ(hero.stats->damageDealt, before - boss.health);
  EXPECT_EQ(LogLinesContaining("pummeled Ve Zavizaz for"), 1);
}

TEST_F(RhinoCatBossTest, AKatanaTeleportsTheHeroBeforeItsFaceTurnedTowardIt) {
  game::RhinoCatBoss& boss = StartTheFight();
  boss.SetEnabled(false);
  game::Hero& hero = Hero();
  engine::GameObject* katana =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->katana(),
                          hero.transform()->position(), engine::Quaternion::identity());
  game::TreasureChest::InitLootForHero(nullptr, katana, &hero, true);
  harness().StepSeconds(1.0f);
  ASSERT_LT(boss.transform()->localScale().x, 0.0f) << "it faces left, toward the hero";
  hero.transform()->SetPosition(boss.transform()->position() + engine::Vector3(-6.0f, 0.0f, 0.0f));
  harness().Step();
  const engine::Vector3 head = boss.head->transform()->position();
  harness().KeyDown(kAttackKey);
  harness().Step();
  harness().KeyUp(kAttackKey);
  const float width = 0.8f;  // the hero's box
  EXPECT_NEAR(hero.transform()->position().x, head.x - 1.5f * width, 0.3f);
  EXPECT_GT(hero.transform()->localScale().x, 0.0f) << "facing the cat";
  const auto& events = UI()->combatLog->events;
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const auto& e) {
                            return e.description.find("teleported you beside") !=
                                       std::string::npos &&
                                   e.description.find("Ve Zavizaz") != std::string::npos;
                          }),
            1);
}

// Attack presses alone, each answered by a leap or a volley: the cat comes down by the hero
// and his blows land through its body until it falls and the lady's cage can be opened.
TEST_F(RhinoCatBossTest, AttackPressesAloneSlayItWhileItAnswersEachOne) {
  game::RhinoCatBoss& boss = StartTheFight();
  game::Hero& hero = Hero();
  // Set-up, as a strong late hero: his axe bites deep enough for a short test.
  hero.baseDamage += 20;
  int presses = 0;
  int tier = boss.healthTier;
  while (boss.isAlive && presses < 400) {
    harness().KeyDown(kAttackKey);
    harness().Step(3);
    harness().KeyUp(kAttackKey);
    harness().StepSeconds(0.35f);
    ++presses;
    EXPECT_GE(boss.healthTier, tier) << "tiers only rise";
    tier = boss.healthTier;
  }
  EXPECT_FALSE(boss.isAlive) << presses << " presses";
  EXPECT_GT(presses, 10) << "a fight, not a blow";
  EXPECT_GE(hero.stats->damageDealt, boss.maxHealth);
  EXPECT_GT(hero.stats->damageTaken, 0) << "its spikes and leaps answered";
  for (const auto& chest : boss.treasureChests) EXPECT_FALSE(chest->lockedByBoss);
  EXPECT_TRUE(boss.ladyA->cageUnlockTrigger->activeSelf());
}

// One blow from full health to nothing: the globe still drops and the last tier still shows;
// then the whole death: on its back on the debris layer, the reward, the chests, the story
// flag, the lady's last line and her cage trigger. Later blows change nothing.
TEST_F(RhinoCatBossTest, ItsDeathLaysItOnItsBackPaysTheRewardAndOpensTheLadysCage) {
  game::RhinoCatBoss& boss = StartTheFight();
  const game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  boss.CancelInvoke();
  harness().StepSeconds(3.0f);
  game::Hero& hero = Hero();
  const int slain = hero.stats->enemiesSlain;
  ASSERT_FALSE(boss.treasureChests.empty());
  const int hearts = InRoom<game::Heart>(lc);

  Hit(boss, boss.maxHealth);
  EXPECT_EQ(boss.health, 0);
  EXPECT_FALSE(boss.isAlive);
  EXPECT_FALSE(boss.enabled());
  EXPECT_FALSE(boss.IsInvoking());
  EXPECT_TRUE(boss.hasGivenHalfwayHealthGlobe);
  EXPECT_EQ(boss.healthTier, 3);
  EXPECT_EQ(LogLinesContaining("Ve Zavizaz has been slain!"), 1);
  EXPECT_EQ(hero.stats->enemiesSlain, slain + 1);
  for (const auto& chest : boss.treasureChests) EXPECT_FALSE(chest->lockedByBoss);
  EXPECT_TRUE(UI()->homeTownManager->biggunsIsDead);
  EXPECT_LT(boss.transform()->localScale().y, 0.0f) << "on its back";
  EXPECT_EQ(boss.gameObject()->layer(), game::layers::kDebris);
  EXPECT_EQ(boss.body->gameObject()->layer(), game::layers::kDebris);
  EXPECT_EQ(boss.body->sortingLayerName(), "GroundObjects3");
  EXPECT_FALSE(boss.bodyBloodSplash1->emission().enabled);
  EXPECT_EQ(InRoom<game::Heart>(lc), hearts + game::RhinoCatBoss::kDeathHearts);
  EXPECT_EQ(InRoom<game::SmallKey>(lc) + hero.smallKeys, game::RhinoCatBoss::kDeathKeys);
  harness().Step();
  EXPECT_FALSE(boss.healthBar) << "its bar goes";
  ASSERT_TRUE(boss.ladyA->cageUnlockTrigger);
  EXPECT_TRUE(boss.ladyA->cageUnlockTrigger->activeSelf());
  harness().StepSeconds(0.5f);
  EXPECT_EQ(LadySays(boss), game::LanguageManager::GetString("Ashcrondel_Cage_5"));

  Hit(boss, 10);
  EXPECT_EQ(boss.health, 0);
  EXPECT_EQ(LogLinesContaining("Ve Zavizaz has been slain!"), 1);
  // The souls fly to the hero.
  harness().StepSeconds(4.0f);
  EXPECT_GE(hero.stats->soulsEarned, game::Boss::kDeathSouls);
}

}  // namespace
