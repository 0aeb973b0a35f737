/*
 * Runs the shared monster code inside a started game scene and checks its elite roll, set-up,
 * damage, burning and death payout through changes in fields, live pickups and combat log lines.
 * The fixture takes the hero and the level creator from the scene and fixes the stat records of
 * three kinds. Records, room counts and console flags have to be set before Spawn, since set-up
 * reads them once for the new monster. Most tests note a count first, act, and compare the
 * difference, so objects already in the scene do not matter. Things that happen over time show up
 * only after the harness has stepped frames.
 */
#include "game/monsters/Monster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/FlailKnight.h"
#include "game/monsters/FlailKnightBall.h"
#include "game/monsters/FlailKnightBallSpinner.h"
#include "game/monsters/MonsterExclamation.h"
#include "game/monsters/MonsterKind.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/progression/Soul.h"
#include "game/progression/TreasureChest.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// Small base values keep the multipliers easy to read: a forced elite archer has 10 * 9 = 90
// health. The zaerie and ogre records get the same two numbers.
constexpr int kArcherHealth = 10;
constexpr int kArcherDamage = 3;

class MonsterTest : public gametest::GameSceneTest {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use hero_ and lc_
  // without checking them. One frame is stepped before the hero and the level creator are looked
  // up.
  void SetUp() override {
    StartGameScene();
    harness().Step();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    lc_ = game::LevelCreator::Global.get();
    ASSERT_NE(lc_, nullptr);
    // The expected health and damage in the tests rest on these values. A kind whose record is not
    // set here keeps whatever the scene gave it, so a test that checks numbers for such a kind
    // must set the record itself.
    lc_->archerStats.SetStats(kArcherHealth, kArcherDamage);
    lc_->zaerieStats.SetStats(kArcherHealth, kArcherDamage);
    lc_->ogreStats.SetStats(kArcherHealth, kArcherDamage);
  }

  // Places a copy of the template dx units to the right of the hero (left for a negative dx) and
  // sets it up by hand through InitMonster. A template that does not load records a failure and
  // gives null. With canBeElite false the random roll is ruled out, though the console's
  // forceElites still makes an elite.
  game::Monster* Spawn(const std::string& path, bool canBeElite = false, float dx = 2.0f) {
    engine::GameObject* t = engine::Resources::Load(path);
    EXPECT_NE(t, nullptr) << path;
    if (!t) return nullptr;
    const engine::Vector3 at = hero_->transform()->position() + engine::Vector3(dx, 0.0f, 0.0f);
    engine::GameObject* go = engine::Instantiate(t, at, engine::Quaternion::identity());
    auto* monster = go->GetComponent<game::Monster>();
    game::Monster::InitMonster(monster, hero_, canBeElite);
    return monster;
  }

  // Live pickups of a kind, and the total value of the live coins.
  template <class T>
  int CountLive() {
    return gametest::CountLive<T>(harness());
  }
  // Adds up coin values instead of counting coins, so one coin worth 2 and two coins worth 1 give
  // the same total. The wealth checks need this, as they care about the sum paid and not how it is
  // split.
  int CoinValue() {
    int total = 0;
    for (const auto& go : harness().engine().world().objects()) {
      // Templates and inactive or dying objects can sit in the same world list, and a coin on one
      // of them is not money lying in the scene.
      if (!go->activeInHierarchy() || go->IsDestroying() || go->isTemplate()) continue;
      if (auto* coin = go->GetComponent<game::Coin>()) total += coin->value;
    }
    return total;
  }
  // Counts log events that contain the text, so an event holding it twice still counts once.
  // Colour tags are part of the description and have to be matched as written.
  int LogCount(const std::string& needle) {
    int n = 0;
    for (const auto& event : UI()->combatLog->events) {
      if (event.description.find(needle) != std::string::npos) ++n;
    }
    return n;
  }

  // The scene's console, or one of our own while the scene has none.
  static game::DevConsole& Console() {
    // A console made here is stored back in the UI, so later calls return the same one and flags
    // add up within a test: forceElites is still on when tankyMonsters is set after it.
    if (!UI()->devConsole) {
      UI()->devConsole = engine::GameObject::Create("DevConsole")->AddComponent<game::DevConsole>();
    }
    return *UI()->devConsole;
  }

  // Global is used straight after the component is added, so this relies on the manager
  // registering itself at that moment, without a frame step in between.
  static void SetWealth(bool on) {
    if (!game::ShrineEffectsManager::Global) {
      engine::GameObject::Create("ShrineEffectsManager")
          ->AddComponent<game::ShrineEffectsManager>();
    }
    game::ShrineEffectsManager::Global->wealthEffectIsActive = on;
  }

  // Blood tests set this themselves before they act, so their outcome does not hang on the default
  // of the saved settings.
  static void AllowBlood(bool on) { game::SettingsManager::Global->savedSettings.allowBlood = on; }

  game::Hero* hero_ = nullptr;
  game::LevelCreator* lc_ = nullptr;
};

// ---- Elite roll ------------------------------------------------------------------------------

TEST_F(MonsterTest, TheEliteRollMatchesItsTenPerCentDrawOnceEnoughRoomsWereMade) {
  // Three cleared rooms are enough for the roll to take place; with 0 rooms an allowed archer
  // stays plain, as a later test shows.
  lc_->roomsClearedInPreviousGame = 3;
  int elites = 0;
  int plain = 0;
  // The generator is seeded twice per round: once to predict the draw and once more to rewind it,
  // so set-up sees the same number. This works only while the elite roll is the first draw after
  // seeding; another draw placed before it in set-up would shift the sequence. A draw of 0.07 or
  // exactly 0.1 means elite, 0.5 means plain.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    const bool expectElite = engine::Random::Range(0.0f, 1.0f) <= 0.1f;
    engine::Random::InitState(seed);
    game::Monster* m = Spawn("Prefabs/Monsters/Archer", true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->isElite, expectElite) << "seed " << seed;
    if (m->isElite) {
      ++elites;
      // An elite has 10 * 9 = 90 health, with current and maximum health raised together, and 3 *
      // 2 = 6 damage.
      EXPECT_EQ(m->maxHealth, kArcherHealth * 9);
      EXPECT_EQ(m->health, kArcherHealth * 9);
      EXPECT_EQ(m->baseDamage, kArcherDamage * 2);
      EXPECT_TRUE(m->eliteHealthBar->gameObject()->activeSelf());
      EXPECT_TRUE(m->eliteGlow->gameObject()->activeSelf());
    } else {
      ++plain;
      EXPECT_EQ(m->maxHealth, kArcherHealth);
      EXPECT_FALSE(m->eliteHealthBar->gameObject()->activeSelf());
    }
    engine::Object::Destroy(m->gameObject());
  }
  // Both outcomes must turn up among the 40 seeds, or one branch of the checks above would never
  // have run.
  EXPECT_GT(elites, 0);
  EXPECT_GT(plain, 0);
}

TEST_F(MonsterTest, ForcedElitesIgnoreRoomsAndDrawButNeverTouchAZaerie) {
  // No cleared rooms and canBeElite false would each rule out a rolled elite, so only the console
  // flag can explain the result.
  lc_->roomsClearedInPreviousGame = 0;
  Console().forceElites = true;
  game::Monster* archer = Spawn("Prefabs/Monsters/Archer", false);
  EXPECT_TRUE(archer->isElite);
  EXPECT_EQ(archer->maxHealth, kArcherHealth * 9);
  // The zaerie is even allowed to be elite here and the flag is still on, yet it keeps its plain
  // 10 health: the kind itself is exempt.
  game::Monster* zaerie = Spawn("Prefabs/Monsters/Zaerie", true);
  EXPECT_FALSE(zaerie->isElite);
  EXPECT_EQ(zaerie->maxHealth, kArcherHealth);

  // The tanky factor comes on top of the elite one, because forceElites is still set: 10 * 9 = 90,
  // then 90 * 9 = 810.
  Console().tankyMonsters = true;
  game::Monster* tanky = Spawn("Prefabs/Monsters/Archer", false);
  EXPECT_EQ(tanky->maxHealth, kArcherHealth * 81);
  EXPECT_EQ(tanky->health, kArcherHealth * 81);
}

TEST_F(MonsterTest, EarlyRoomsAndUnrolledSpawnsStayPlain) {
  // The flag is cleared explicitly because a forced elite would ignore both conditions tested
  // below.
  Console().forceElites = false;
  // The two loops each leave one condition unmet: here the spawn is allowed to be elite but no
  // room was cleared, further down ten rooms were cleared but the spawn is not allowed. A roll
  // needs both.
  lc_->roomsClearedInPreviousGame = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_FALSE(Spawn("Prefabs/Monsters/Archer", true)->isElite) << "seed " << seed;
  }
  lc_->roomsClearedInPreviousGame = 10;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_FALSE(Spawn("Prefabs/Monsters/Archer", false)->isElite) << "seed " << seed;
  }
}

// The shared monster reaches a kind only through its one kind component: a template with none
// or two would skip or double the kind's set-up, hurt, death and stun steps.
TEST_F(MonsterTest, EveryMonsterTemplateCarriesOneKindComponentThatItSetsUp) {
  using game::LevelCreator;
  // Each row ties a template to the record its set-up should read and the name it should give the
  // monster. The pointer to member lets the loop write into that very record of lc_.
  const struct {
    const char* path;
    game::MonsterStats LevelCreator::*stats;
    const char* name;
  } kinds[] = {
      {game::templates::kArcher, &LevelCreator::archerStats, "Archer"},
      {game::templates::kBloat, &LevelCreator::bloatStats, "Bloat"},
      {game::templates::kConductor, &LevelCreator::conductorStats, "Conductor"},
      {game::templates::kFeeler, &LevelCreator::feelerStats, "Feeler"},
      {game::templates::kFireMage, &LevelCreator::fireMageStats, "Fire Mage"},
      {game::templates::kFlailKnight, &LevelCreator::flailKnightStats, "Flail Knight"},
      {game::templates::kLeaper, &LevelCreator::leaperStats, "Leaper"},
      {game::templates::kOgre, &LevelCreator::ogreStats, "Ogre"},
      // The shade shares the bloat's name and record.
      {game::templates::kShade, &LevelCreator::bloatStats, "Bloat"},
      {game::templates::kZaerie, &LevelCreator::zaerieStats, "Zaerie"},
  };
  // The health goes up by one per row, 21 for the archer, 22 for the bloat and so on, so a kind
  // reading another kind's record shows a wrong number. The bloat and shade rows can share a
  // record because it is rewritten, from 22 to 29, before the shade is spawned.
  int health = 20;
  for (const auto& kind : kinds) {
    engine::GameObject* t = engine::Resources::Load(kind.path);
    ASSERT_NE(t, nullptr) << kind.path;
    EXPECT_EQ(t->GetComponents<game::MonsterKind>().size(), 1u) << kind.path;
    (lc_->*kind.stats).SetStats(++health, kArcherDamage);
    game::Monster* m = Spawn(kind.path);
    ASSERT_NE(m, nullptr) << kind.path;
    // Only the kind's own set-up reads its record.
    EXPECT_EQ(m->maxHealth, health) << kind.path;
    EXPECT_EQ(m->name(), kind.name) << kind.path;
  }
}

TEST_F(MonsterTest, SetUpNamesTheMonsterAndMakesItAlive) {
  game::Monster* m = Spawn("Prefabs/Monsters/Ogre");
  EXPECT_EQ(m->name(), "Ogre");
  EXPECT_TRUE(m->isAlive);
  EXPECT_EQ(m->hero.get(), hero_);
  // The sign of the x scale tells which way a monster faces, so only its size is compared.
  EXPECT_FLOAT_EQ(std::fabs(m->transform()->localScale().x), 1.0f);

  // The changed record reaches only the ogre spawned after it. Being alive is decided from the
  // health given at set-up, so zero health gives a monster that is never alive.
  lc_->ogreStats.SetStats(0, 0);
  EXPECT_FALSE(Spawn("Prefabs/Monsters/Ogre")->isAlive) << "no health, never alive";
}

TEST_F(MonsterTest, AnExclamationShowsOnceWhileTheMonsterKeepsNoticing) {
  game::Monster* m = Spawn("Prefabs/Monsters/Ogre");
  const int marks = CountLive<game::MonsterExclamation>();
  // Calls Exclaim on 60 frames in a row, like a monster that keeps the hero in sight. Without a
  // guard this would leave 60 log lines and a pile of marks.
  for (int i = 0; i < 60; ++i) {
    m->Exclaim();
    harness().Step();
  }
  EXPECT_EQ(LogCount("<color=#a061da>Ogre</color> spotted you!"), 1);
  // This is an upper bound on purpose: what matters is that marks do not pile up, not that one is
  // still showing on this frame.
  EXPECT_LE(CountLive<game::MonsterExclamation>(), marks + 1);

  // A second monster of the kind spotting at once repeats the last line: not added again.
  Spawn("Prefabs/Monsters/Ogre")->Exclaim();
  EXPECT_EQ(LogCount("<color=#a061da>Ogre</color> spotted you!"), 1);

  harness().StepSeconds(2.1f);
  m->Exclaim();
  EXPECT_EQ(CountLive<game::MonsterExclamation>(), marks + 1) << "the old mark has faded";
}

// ---- Damage --------------------------------------------------------------------------------

TEST_F(MonsterTest, AHitLowersHealthAndOnlyCritsOrWealthThrowCoins) {
  // A thousand health keeps the archer alive through all the hits below, so no coins from a death
  // payout get into the counts.
  lc_->archerStats.SetStats(1000, 1);
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  const int before = CoinValue();
  m->DealDamage(7, game::DamageImpactType::Melee, nullptr, false, hero_);
  EXPECT_EQ(m->health, 993);
  EXPECT_EQ(CoinValue(), before);

  // A crit without passives or shrine: r in 1..10, ceil(r / 10) is always one coin of 1.
  for (int i = 0; i < 5; ++i) {
    const int coins = CountLive<game::Coin>();
    m->DealDamage(1, game::DamageImpactType::Melee, nullptr, true, hero_);
    EXPECT_EQ(CountLive<game::Coin>(), coins + 1);
  }

  // A plain hit now throws a wealth coin or none, so the gain in value is 0 or 1.
  SetWealth(true);
  for (int i = 0; i < 10; ++i) {
    const int value = CoinValue();
    m->DealDamage(1, game::DamageImpactType::Melee, nullptr, false, hero_);
    const int gained = CoinValue() - value;
    EXPECT_TRUE(gained == 0 || gained == 1) << gained;
  }
  for (int i = 0; i < 10; ++i) {
    const int value = CoinValue();
    m->DealDamage(1, game::DamageImpactType::Melee, nullptr, true, hero_);
    const int gained = CoinValue() - value;
    // With wealth and a crit together the sum is read by value: 2 or 4 passes, while 1 or 3 would
    // mean that only part of the payout was doubled.
    EXPECT_GE(gained, 2);
    EXPECT_EQ(gained % 2, 0) << "the wealth coin is doubled with the crit coin";
  }
  // The flag lives on the manager behind Global and not in the fixture, so it is switched off by
  // hand.
  SetWealth(false);
}

TEST_F(MonsterTest, BigExtraCoinsMakeTwoOrThreeOnesOnACrit) {
  lc_->archerStats.SetStats(1000, 1);
  // With 15 added to the r of 1 to 10, the sum runs from 16 to 25. A tenth of that, rounded up, is
  // 2 for 16 to 20 and 3 for 21 to 25, which are the two counts accepted below.
  hero_->passives.extraCoins = 15;
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  for (int i = 0; i < 10; ++i) {
    const int coins = CountLive<game::Coin>();
    m->DealDamage(1, game::DamageImpactType::Melee, nullptr, true, hero_);
    const int thrown = CountLive<game::Coin>() - coins;
    EXPECT_TRUE(thrown == 2 || thrown == 3) << thrown;
  }
}

TEST_F(MonsterTest, AHitWithoutAHeroKeepsTheHeroTheMonsterActsFor) {
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  // InitMonster has already given the monster its hero. Copying the null argument over it would
  // leave the monster with nobody to act for.
  m->DealDamage(1, game::DamageImpactType::Melee, nullptr, false, nullptr);
  EXPECT_EQ(m->hero.get(), hero_);
}

// A health value to write into a monster with 1000 maximum health, so it reads as thousandths, and
// the body sprite it should lead to.
struct BloodCase {
  int health;
  const char* sprite;
};

TEST_F(MonsterTest, TheBodyShowsTheBloodStageOfItsHealth) {
  AllowBlood(true);
  lc_->archerStats.SetStats(1000, 1);
  // The values sit on both sides of each step: 1000 and 999, 666 and 665, 333 and 332. The exact
  // values 666 and 333 still belong to the milder stage, and health below zero keeps the last one.
  const BloodCase cases[] = {
      {1000, "ArcherBody"},  {999, "ArcherBlood1"}, {666, "ArcherBlood1"}, {665, "ArcherBlood2"},
      {333, "ArcherBlood2"}, {332, "ArcherBlood3"}, {-5, "ArcherBlood3"},
  };
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  for (const BloodCase& c : cases) {
    // Health is written directly so that it lands exactly on a boundary, which is why the sprite
    // update has to be called by hand.
    m->health = c.health;
    m->UpdateSpriteForBlood();
    EXPECT_EQ(m->spriteRenderer->sprite().name, c.sprite) << "health " << c.health;
  }
  EXPECT_EQ(m->headRenderer->sprite().name, "ArcherHeadBlood");

  AllowBlood(false);
  // At full health an active update would put ArcherBody back, as the first case shows. The sprite
  // staying at ArcherBlood3 proves that the call changes nothing while blood is off.
  m->health = 1000;
  m->UpdateSpriteForBlood();
  EXPECT_EQ(m->spriteRenderer->sprite().name, "ArcherBlood3")
      << "no blood stages while blood is off";
}

TEST_F(MonsterTest, FireBurnsAtOnceThenEverySixTenthsAndKeepsTheFirstIgnition) {
  lc_->archerStats.SetStats(1000, 1);
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  m->ApplyFireDot(4, hero_);
  ASSERT_TRUE(m->onFire);
  harness().Step(2);
  EXPECT_EQ(m->health, 996) << "the first tick comes right after ignition";
  EXPECT_EQ(LogCount("Archer</color> was burnt for 4 damage."), 1);

  // The second ignition uses a very different damage, so replacing or adding to the first 4 would
  // show at once.
  m->ApplyFireDot(50, hero_);
  EXPECT_EQ(m->onFire->damage, 4) << "a second ignition only postpones the put-out";

  // The first tick has just passed, so 0.5 s stays short of the next one at 0.6 s, and 0.2 s more
  // goes past it: 996 becomes 992. A third tick would need 1.2 s.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(m->health, 996);
  harness().StepSeconds(0.2f);
  EXPECT_EQ(m->health, 992);
  // Two ticks of 4 are credited to the hero who was passed in at ignition.
  EXPECT_EQ(hero_->stats->damageDealt, 8);

  // Flares up 0.25 s, goes out 3 to 5 s later, fades 0.5 s, removed 0.7 s after that.
  harness().StepSeconds(7.0f);
  // The longest run of these times is 0.25 + 5 + 0.5 + 0.7 = 6.45 s, under the 7 s stepped, so the
  // fire is gone whatever duration was drawn. The archer's 1000 health easily outlasts the
  // burning.
  EXPECT_FALSE(m->onFire);
  EXPECT_FLOAT_EQ(m->timeLastHitByFire, -2.0f);
}

// ---- Death ---------------------------------------------------------------------------------

TEST_F(MonsterTest, SlayLogsRumblesAndPaysOutCoinsSoulsAndGibs) {
  AllowBlood(true);
  engine::testing::VirtualPad pad(harness().engine());
  // The rumble is checked as a new entry in the vibrator's list, so the hero is given a vibrator,
  // a pad device and the vibration preference before the kill.
  auto* vibrator = hero_->gameObject()->AddComponent<game::Vibrator>();
  vibrator->hero = hero_;
  hero_->vibrator = vibrator;
  hero_->inputDevice = pad.device();
  engine::PlayerPrefs::SetInt("Hero0_AllowVibration", 1);

  game::Monster* m = Spawn("Prefabs/Monsters/Ogre");
  harness().Step();  // The gibs are made at the monster's first frame.
  ASSERT_TRUE(m->spawnedGibContainer);
  engine::GameObject* gibs = m->spawnedGibContainer.get();
  EXPECT_FALSE(gibs->activeSelf());

  // The ogre is a plain one, so the chest is built and linked by hand. It starts locked and with
  // its glow hidden, so that both changes can only come from Slay.
  engine::GameObject* chestGo = engine::GameObject::Create("TreasureChest");
  auto* chest = chestGo->AddComponent<game::TreasureChest>();
  chest->lockedByElite = true;
  engine::GameObject* glow = engine::GameObject::Create("UnbossedGlow", chestGo);
  glow->SetActive(false);
  chest->unbossedGlow = glow->AddComponent<engine::SpriteRenderer>();
  m->eliteChest = chest;

  const int coins = CountLive<game::Coin>();
  const int souls = CountLive<game::Soul>();
  const int slain = hero_->stats->enemiesSlain;
  const size_t rumbles = vibrator->vibrations.size();
  // The parent is noted before the kill, while the ogre is still in place. The gibs have to end up
  // there, because the ogre itself is removed.
  engine::Transform* room = m->transform()->parent();

  m->Slay(game::DamageImpactType::Melee);

  EXPECT_FALSE(m->isAlive);
  EXPECT_FALSE(chest->lockedByElite);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(hero_->stats->enemiesSlain, slain + 1);
  EXPECT_EQ(LogCount("<color=#a061da>Ogre</color> has been slain!"), 1);
  EXPECT_EQ(vibrator->vibrations.size(), rumbles + 1);
  const int thrown = CountLive<game::Coin>() - coins;
  EXPECT_GE(thrown, 1);
  EXPECT_LE(thrown, 9);
  EXPECT_EQ(CountLive<game::Soul>(), souls + 1);
  EXPECT_TRUE(gibs->activeSelf());
  EXPECT_EQ(gibs->transform()->parent(), room);
  EXPECT_NE(gibs->GetComponent<game::GibContainer>()->hero.get(), nullptr);

  harness().Step();
  EXPECT_EQ(harness().Find("/" + std::string("Ogre")), nullptr);
}

TEST_F(MonsterTest, WithBloodOffAKillLeavesAMarkerInsteadOfGibs) {
  AllowBlood(false);
  game::Monster* m = Spawn("Prefabs/Monsters/Bloat");
  harness().Step();
  // The gib container is made at the first frame even with blood off. The setting decides at death
  // whether it is switched on or a tagged marker takes its place.
  engine::GameObject* gibs = m->spawnedGibContainer.get();
  ASSERT_NE(gibs, nullptr);
  engine::Transform* room = m->transform()->parent();
  m->Slay(game::DamageImpactType::Melee);
  EXPECT_FALSE(gibs->activeSelf());
  engine::GameObject* marker = engine::GameObject::FindWithTag(game::tags::kFakeGibContainer);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->name(), "FakeGibContainer");
  EXPECT_EQ(marker->transform()->parent(), room);
}

TEST_F(MonsterTest, AMonsterDyingFacingLeftKeepsItsPartsMirrored) {
  AllowBlood(true);
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  harness().Step();
  engine::Vector3 scale = m->transform()->localScale();
  // An x scale of -1 is how a monster faces left; y and z keep their values.
  scale.x = -1.0f;
  m->transform()->SetLocalScale(scale);
  engine::Transform* gibs = m->spawnedGibContainer->transform();
  m->Slay(game::DamageImpactType::Melee);
  // The container itself ends up unmirrored and the -1 moves down to each part. Mirroring both
  // would cancel out and show the parts facing right.
  EXPECT_GT(gibs->localScale().x, 0.0f);
  // Without a child the loop below would check nothing and still pass.
  ASSERT_GT(gibs->childCount(), 0);
  for (int i = 0; i < gibs->childCount(); ++i) {
    EXPECT_FLOAT_EQ(gibs->GetChild(i)->localScale().x, -1.0f);
  }
}

TEST_F(MonsterTest, ADeadFlailKnightsBallAndChainFallLooseIntoTheRoom) {
  game::Monster* m = Spawn("Prefabs/Monsters/FlailKnight");
  game::FlailKnightBallSpinner* spinner = m->GetComponent<game::FlailKnight>()->spinner.get();
  ASSERT_NE(spinner, nullptr);
  // The spinner goes with the knight; the ball and links outlive it.
  const engine::Ref<game::FlailKnightBall> ballComponent = spinner->ball;
  engine::GameObject* ball = ballComponent->gameObject();
  ASSERT_FALSE(spinner->links.empty());
  engine::GameObject* link = spinner->links.front().get();
  engine::Transform* room = m->transform()->parent();

  // The spinner is not touched after this point; only the ball and link, fetched beforehand, are
  // read once the frame has removed the knight.
  m->Slay(game::DamageImpactType::Melee);
  harness().Step();

  for (engine::GameObject* loose : {ball, link}) {
    EXPECT_EQ(loose->transform()->parent(), room);
    EXPECT_EQ(loose->layer(), game::layers::kDebris);
    EXPECT_NE(loose->GetComponent<engine::Rigidbody2D>(), nullptr);
  }
  ASSERT_TRUE(ballComponent);
  // The ball's component still exists but is switched off, so the ball lies in the room as plain
  // debris.
  EXPECT_FALSE(ballComponent->enabled());
  EXPECT_FLOAT_EQ(std::fabs(link->transform()->localScale().x), 2.0f);
}

TEST_F(MonsterTest, AKillDropsAtMostOneHeartOrGlobeAndSometimesOne) {
  int drops = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    game::Monster* m = Spawn("Prefabs/Monsters/Archer");
    // Drops from earlier kills stay in the scene, so the count is taken afresh for each kill.
    const int before = CountLive<game::Heart>() + CountLive<game::HealthGlobe>();
    m->Slay(game::DamageImpactType::Melee);
    const int dropped = CountLive<game::Heart>() + CountLive<game::HealthGlobe>() - before;
    EXPECT_LE(dropped, 1);
    drops += dropped;
  }
  // Together the two bounds ask for 1 to 29 drops in 30 kills: a drop is neither impossible nor
  // certain.
  EXPECT_GT(drops, 0);
  EXPECT_LT(drops, 30);
}

TEST_F(MonsterTest, ExtraSoulsComeOnTopOfTheOnePerHero) {
  hero_->passives.extraSouls = 2;
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  const int souls = CountLive<game::Soul>();
  m->Slay(game::DamageImpactType::Explosion);
  // One soul for the single hero plus 2 extra makes 3.
  EXPECT_EQ(CountLive<game::Soul>(), souls + 3);
}

TEST_F(MonsterTest, ASecondSlayOfTheSameMonsterDoesNothing) {
  lc_->roomsClearedInPreviousGame = 0;
  Console().forceElites = true;
  game::Monster* m = Spawn("Prefabs/Monsters/Archer");
  ASSERT_TRUE(m->isElite);
  m->Slay(game::DamageImpactType::Explosion);
  // These counts are taken after the first Slay and already hold its payout, so any further rise
  // comes from the second one.
  const int coins = CountLive<game::Coin>();
  const int souls = CountLive<game::Soul>();
  const int slain = hero_->stats->enemiesSlain;

  // One blast reaching two colliders of the monster, or a hit after the kill.
  m->Slay(game::DamageImpactType::Explosion);
  // 100 is more than the 90 health of an elite archer, so a hit that got through would be a
  // killing one.
  m->DealDamage(100, game::DamageImpactType::Explosion, nullptr, false, hero_);

  EXPECT_EQ(CountLive<game::Coin>(), coins);
  EXPECT_EQ(CountLive<game::Soul>(), souls);
  EXPECT_EQ(hero_->stats->enemiesSlain, slain);
  EXPECT_EQ(LogCount("Archer</color> has been slain!"), 1);
}

TEST_F(MonsterTest, AKillingBlowOnAZaerieLetsItFallAndBlowUpLater) {
  game::Monster* m = Spawn("Prefabs/Monsters/Zaerie");
  const int slain = hero_->stats->enemiesSlain;
  // A blow of exactly the full health is enough, as 10 - 10 = 0 already counts as dead. The zaerie
  // then stops being alive at once but is counted as slain only when it blows up.
  m->DealDamage(kArcherHealth, game::DamageImpactType::Melee, nullptr, false, hero_);
  EXPECT_FALSE(m->isAlive);
  EXPECT_EQ(hero_->stats->enemiesSlain, slain) << "not slain yet";
  harness().StepSeconds(4.2f);
  EXPECT_EQ(hero_->stats->enemiesSlain, slain + 1);
}

// ---- The whole road, in the game scene ------------------------------------------------------

TEST_F(MonsterTest, HitsThroughDealDamageKillAMonsterBesideTheHeroAndPayIntoTheRoom) {
  engine::GameObject* room = lc_->currentLevelContainer.get();
  // The room is built over several frames, so this polls for it. The limit of 200 frames turns a
  // room that never comes into a failure instead of a hang.
  for (int i = 0; i < 200 && !room; ++i) {
    harness().Step();
    room = lc_->currentLevelContainer.get();
  }
  ASSERT_NE(room, nullptr) << "the first room is built";
  // The builder places the party a few frames after it makes the room's container.
  harness().StepSeconds(1.0f);
  lc_->ogreStats.SetStats(12, 2);

  // Beside the hero where the floor runs on under a whole ogre (monsters walk about now), with
  // nothing lying on it there (a chest, a bomb).
  const float feet = hero_->GetComponent<engine::BoxCollider2D>()->bounds().min().y;
  // Tells whether x has a block half a unit below the hero's feet and nothing solid just above
  // them. The first probe looks only at layer mask 1, the second at all layers; triggers do not
  // count as obstacles.
  auto solidAt = [feet](float x) {
    const engine::Collider2D* c = engine::Physics2D::OverlapPoint({x, feet - 0.5f}, 1);
    const engine::Collider2D* onIt = engine::Physics2D::OverlapPoint({x, feet + 0.2f}, ~0);
    return c && c->CompareTag(game::tags::kBlock) && (!onIt || onIt->isTrigger());
  };
  const float heroX = hero_->transform()->position().x;
  float dx = 2.0f;
  // Tries distances from 2 to 11.5, right before left, and needs floor one unit to either side of
  // the spot. With the hero at x = 10 and step 2 it probes 11 and 13, then 7 and 9. If nothing
  // fits, dx stays 2.
  for (float step = 2.0f; step < 12.0f; step += 0.5f) {
    if (solidAt(heroX + step - 1.0f) && solidAt(heroX + step + 1.0f)) {
      dx = step;
      break;
    }
    if (solidAt(heroX - step - 1.0f) && solidAt(heroX - step + 1.0f)) {
      dx = -step;
      break;
    }
  }
  game::Monster* m = Spawn("Prefabs/Monsters/Ogre", false, dx);
  EXPECT_EQ(m->transform()->parent(), room->transform());
  harness().StepSeconds(1.0f);
  // It lands and stands on the floor the hero stands on.
  const float heroFeet = hero_->GetComponent<engine::BoxCollider2D>()->bounds().min().y;
  const float monsterFeet = m->GetComponent<engine::BoxCollider2D>()->bounds().min().y;
  EXPECT_NEAR(monsterFeet, heroFeet, 0.1f);

  auto inRoom = [&](auto* component) {
    return component->transform()->IsChildOf(room->transform());
  };
  const int soulsBefore = CountLive<game::Soul>();
  const int heroCoinsBefore = hero_->coins;
  int hits = 0;
  // Health goes 12, 7, 2, -3, so the third hit kills. No frame is stepped between hits, so the
  // monster can still be read after the last one, and the limit of 10 ends the loop if hits stop
  // lowering health.
  while (m && m->isAlive && hits < 10) {
    m->DealDamage(5, game::DamageImpactType::Melee, nullptr, false, hero_);
    ++hits;
  }
  EXPECT_EQ(hits, 3) << "12 health takes three hits of 5";
  harness().Step(2);

  // Coins join the room (those that fell on the hero are his already); souls come from their
  // pool and fly to the hero they belong to.
  int coinsInRoom = 0;
  int heroSouls = 0;
  for (const auto& go : harness().engine().world().objects()) {
    if (!go->activeInHierarchy() || go->isTemplate()) continue;
    if (auto* coin = go->GetComponent<game::Coin>(); coin && inRoom(coin)) ++coinsInRoom;
    if (auto* soul = go->GetComponent<game::Soul>(); soul && soul->hero.get() == hero_) {
      ++heroSouls;
    }
  }
  // A coin may already have been picked up, so the room's coins and the hero's gain are added: two
  // left lying and one collected also count as a payout.
  EXPECT_GE(coinsInRoom + hero_->coins - heroCoinsBefore, 1);
  EXPECT_GE(heroSouls, 1);
  EXPECT_EQ(CountLive<game::Soul>(), soulsBefore + 1);
  EXPECT_EQ(LogCount("Ogre</color> has been slain!"), 1);
}

}  // namespace
