/*
 * Checks how damage to the parts of a boss reaches the single health pool of the boss, and what
 * follows as that pool shrinks. The fixture stands a boss with two burnable parts beside the hero
 * of the axe scene; the tests then hurt it by real key presses, by direct calls on a part or by a
 * flame's touch. RecordingBoss notes how often its death step ran and at what health, while
 * dropped globes and souls are looked up in the scene tree. The coin test at the end needs no
 * scene and checks plain arithmetic.
 */
#include "game/story/BossBody.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/MyUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Boss.h"
#include "game/story/BossBodyOnFire.h"
#include "game/story/Didor.h"
#include "game/story/Hydra.h"
#include "tests/game/items/AxeFixture.h"

namespace {

// A boss kind whose death step runs the shared pieces, as each real boss does in its own way.
class RecordingBoss : public game::Boss {
  ENGINE_COMPONENT(RecordingBoss)

 public:
  int slays = 0;
  // Stays -1 until a slay, so a recorded 0 proves that the health was already emptied when the
  // death step ran.
  int healthAtSlay = -1;

  void Slay() override {
    Boss::Slay();
    ++slays;
    healthAtSlay = health;
    const engine::Vector3 at = transform()->position();
    DropDeathCoins(at);
    DropDeathHearts(at, 3);
    GiveDeathSouls(at);
    OpenTreasureChests();
  }
};

class BossBodyTest : public gametest::AxeTest {
 protected:
  // Four blows kill: one leaves three quarters, two leave exactly half, the mark at which the
  // globe is due.
  static constexpr int kBossHealth = 4 * kAxeDamage;

  void SetUp() override {
    AxeTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Boss");
    root->SetTag(game::tags::kBoss);
    root->transform()->SetPosition({HeroAt().x + kInReach, HeroAt().y + 1.0f, 0.0f});
    boss_ = root->AddComponent<RecordingBoss>();
    boss_->hero = &hero();
    boss_->maxHealth = kBossHealth;
    boss_->health = kBossHealth;
    boss_->isAlive = true;
    // Both parts lie within one swing of the hero, so a blow that counted per part would show up
    // as double damage.
    head_ = Part("Head", {0.0f, 0.0f});
    neck_ = Part("Neck", {0.0f, -0.8f});
  }

  // A hittable part of the boss in front of the hero, able to burn.
  game::BossBody* Part(const std::string& name, engine::Vector2 at) {
    return BurnableBossPart(*boss_, name, at, {0.8f, 0.8f});
  }

  // What the flamethrower's flame does to a part it touches.
  void TouchWithFlame(game::BossBody& part, int amount) {
    // The cooldown belongs to the boss, not to the part: a hit stamps timeLastHitByFire, and a
    // touch on another part straight after it deals nothing.
    if (boss_->CanTakeFireDamage()) {
      hero().stats->damageDealt += amount;
      part.DealDamageAndStuff(amount, part.transform()->position(), true, false);
      boss_->timeLastHitByFire = engine::Time::time();
    }
    // The part is lit whether or not the touch itself hurt, and the amount is set before the flame
    // starts.
    part.onFire->damage = amount;
    part.onFire->FlameOn(&hero());
  }

  // Health lost over `seconds`, stepping frame by frame, and how many separate hits it took.
  int HitsOver(float seconds) {
    // A hit is a frame in which the health changed, so two losses within one frame count as one.
    // Callers check the total lost as well.
    int hits = 0;
    int last = boss_->health;
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      harness().Step(1);
      if (boss_->health != last) ++hits;
      last = boss_->health;
    }
    return hits;
  }

  // Souls stay under the pool's object; a globe joins the current room.
  static engine::GameObject* Under(const engine::Transform& root, const std::string& name) {
    for (const engine::Transform* child : root.children()) {
      // A match must be switched on itself. An inactive object of the same name is passed over,
      // though its children are still searched.
      if (child->gameObject()->name() == name && child->gameObject()->activeSelf()) {
        return child->gameObject();
      }
      if (engine::GameObject* found = Under(*child, name)) return found;
    }
    return nullptr;
  }
  static engine::GameObject* Pooled(const std::string& name) {
    return Under(*game::PoolManager::Global->transform(), name);
  }
  static engine::GameObject* DroppedGlobe() {
    return Under(*engine::GameObject::Find("/LevelCreator")->transform(), "HealthGlobe(Clone)");
  }

  // One axe blow; the dropped loot is looked at before the hero can pick it up.
  void Swing() {
    // Press and release take a frame apiece, so the key is up again before the next swing.
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().Step();
  }
  void Rest() { harness().StepSeconds(kBetweenPresses); }

  RecordingBoss* boss_ = nullptr;
  game::BossBody* head_ = nullptr;
  game::BossBody* neck_ = nullptr;
};

TEST_F(BossBodyTest, AxeBlowsReachTheBossOncePerSwingDropTheGlobeOnceAndSlayItOnce) {
  engine::GameObject* chestObject = engine::GameObject::Create("Chest");
  auto* chest = chestObject->AddComponent<game::TreasureChest>();
  chest->lockedByBoss = true;
  // The death step opens the chests last, so this chest's lock also shows that the step ran to its
  // end.
  boss_->treasureChests.emplace_back(chest);

  Swing();
  EXPECT_EQ(boss_->health, kBossHealth - kAxeDamage) << "two parts in reach, one blow";
  EXPECT_EQ(hero().stats->damageDealt, kAxeDamage);
  EXPECT_FALSE(boss_->hasGivenHalfwayHealthGlobe);
  EXPECT_EQ(DroppedGlobe(), nullptr);
  Rest();

  Swing();
  EXPECT_EQ(boss_->health, kBossHealth / 2);
  EXPECT_TRUE(boss_->hasGivenHalfwayHealthGlobe) << "at exactly half";
  EXPECT_NE(DroppedGlobe(), nullptr);
  Rest();
  // With the first globe switched off, DroppedGlobe can find only a second one.
  if (engine::GameObject* first = DroppedGlobe()) first->SetActive(false);

  // Half health is two blows' worth, so this loop brings the boss to exactly 0.
  for (int blow = 0; blow < 2; ++blow) {
    Swing();
    EXPECT_EQ(DroppedGlobe(), nullptr) << "the globe comes once";
    Rest();
  }
  EXPECT_EQ(boss_->health, 0);
  EXPECT_FALSE(boss_->isAlive);
  EXPECT_EQ(boss_->slays, 1);
  EXPECT_FALSE(chest->lockedByBoss);

  Swing();
  EXPECT_EQ(boss_->slays, 1) << "a dead boss takes no more hits";
  EXPECT_EQ(boss_->health, 0);
}

TEST_F(BossBodyTest, AKillingBlowFromAboveHalfStillDropsTheGlobe) {
  // One hit takes the health from full to 0 without stopping at half, so the globe has to depend
  // on passing the mark, not on landing on it.
  head_->DealDamageAndStuff(kBossHealth, head_->transform()->position(), true, false);
  EXPECT_EQ(boss_->slays, 1);
  EXPECT_EQ(boss_->healthAtSlay, 0);
  EXPECT_TRUE(boss_->hasGivenHalfwayHealthGlobe);
  EXPECT_NE(DroppedGlobe(), nullptr);
}

TEST_F(BossBodyTest, AFlameTouchHitsAndTheBurningPartsShareOneTickEveryPointSixSeconds) {
  // A pool of 1000 keeps a few points of fire far from both half health and death.
  boss_->maxHealth = boss_->health = 1000;
  TouchWithFlame(*head_, 3);
  EXPECT_EQ(boss_->health, 997) << "the touch itself";
  EXPECT_TRUE(head_->onFire->enabled());

  // A second part lit at once deals nothing of its own: the boss's fire cooldown holds.
  TouchWithFlame(*neck_, 3);
  EXPECT_EQ(boss_->health, 997);
  // The window ends between the third tick at 1.8 s and a fourth that would come at 2.4 s.
  const int hits = HitsOver(1.85f);
  EXPECT_EQ(hits, 3) << "ticks at 0.6, 1.2 and 1.8 s, whichever part burns";
  // Three shared ticks of 3 leave 988. If both parts ticked in the same frames the hit count would
  // still be 3, but the health would be 979.
  EXPECT_EQ(boss_->health, 997 - 3 * 3);

  // The flames die away some seconds after the last touch, and the ticks with them.
  harness().StepSeconds(3.0f);
  EXPECT_FALSE(head_->onFire->enabled());
  EXPECT_FALSE(head_->onFire->ps->emission().enabled);
  const int burnt = boss_->health;
  // A second is longer than the 0.6 s between ticks, so a flame still burning would show here.
  harness().StepSeconds(1.0f);
  EXPECT_EQ(boss_->health, burnt);
}

TEST_F(BossBodyTest, UnderTheNoGlobesPunishmentNoHalfwayGlobeEverComes) {
  game::Punisher* punisher = UI()->punisher.get();
  ASSERT_NE(punisher, nullptr);
  punisher->finalPunishments.areEnabled = true;
  punisher->finalPunishments.noHealthGlobesFromSlainEnemies = true;
  // The boss is left with 1 health: well past the half mark, yet alive, so its death step plays no
  // part.
  head_->DealDamageAndStuff(kBossHealth - 1, head_->transform()->position(), true, false);
  EXPECT_FALSE(boss_->hasGivenHalfwayHealthGlobe);
  EXPECT_EQ(DroppedGlobe(), nullptr);
}

TEST_F(BossBodyTest, EveryHeroGetsTheDeathSoulsOfTheBosssHero) {
  hero().passives.extraSouls = 2;
  auto activeSouls = [] {
    int n = 0;
    for (const engine::Transform* child : game::PoolManager::Global->transform()->children()) {
      if (child->gameObject()->name() == "Soul(Clone)" && child->gameObject()->activeSelf()) ++n;
    }
    return n;
  };
  // Souls that are already active are counted first, and only the difference is judged.
  const int before = activeSouls();
  boss_->GiveDeathSouls(boss_->transform()->position());
  EXPECT_EQ(activeSouls() - before, 8);
}

TEST_F(BossBodyTest, EachBossKindKnowsItsLocalisedName) {
  EXPECT_EQ(boss_->GetLocalisedBossName(), "");
  auto* hydra = engine::GameObject::Create("Hydra")->AddComponent<game::Hydra>();
  EXPECT_EQ(hydra->GetLocalisedBossName(), "Hydra");
  auto* didor = engine::GameObject::Create("Didor")->AddComponent<game::Didor>();
  EXPECT_EQ(didor->GetLocalisedBossName(), "Didor");
}

TEST(BossDeathCoinsTest, CoinsOfTenAreTakenWhileMoreThanFourteenRemain) {
  struct Case {
    int total;
    int ones;
    int tens;
  };
  // The split takes tens until 14 or fewer remain: 25 goes to 15, then to 5, giving two tens and
  // five ones, while 14 is left whole. The cases 14 and 15 pin the two sides of that limit.
  const Case cases[] = {{12, 12, 0}, {14, 14, 0}, {15, 5, 1}, {22, 12, 1}, {25, 5, 2}, {42, 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const game::Boss::CoinSplit split = game::Boss::SplitDeathCoins(c.total);
    EXPECT_EQ(split.ones, c.ones);
    EXPECT_EQ(split.tens, c.tens);
    EXPECT_EQ(split.ones + 10 * split.tens, c.total);
  }
}

}  // namespace
