/*
 * Pins down what a blast does to whatever it reaches. The first group calls
 * PrefabMaster::PushRigidbodiesFromExplosion with a hand-made collider list, so damage, log lines,
 * credit, knockback, cold and fire can be checked without a search for targets. The second group
 * sets off real bloats and zaeries, and the last one the level-up blast, where reach and chain
 * reactions matter too. Damage, stuns and log lines are checked right after the call, whereas
 * pushes show in a velocity only after a physics step, so those tests call Settle first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroIsStunned.h"
#include "game/core/hero/HeroStats.h"
#include "game/dungeon/Bomb.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/items/ShieldState.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/Zaerie.h"
#include "game/progression/LevelUpSoulExplosion.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

// Short names for the layers that decide how a blast treats an object: loot and debris are pushed,
// while something on kUnreachedLayer stays where it is.
constexpr int kMonsterLayer = game::layers::kMonsters;
constexpr int kLootLayer = game::layers::kLoot;
constexpr int kUnreachedLayer = game::layers::kAllowedGround;
constexpr int kBombLayer = game::layers::kBombs;
constexpr int kDebrisLayer = game::layers::kDebris;
// Shared by the hand-made dummies and the spawned kinds, so one number serves as full health
// throughout: a monster hit for 7 must end at 33.
constexpr int kKindHealth = 40;
constexpr int kKindDamage = 5;

class PrefabMasterExplosionTest : public gametest::LootSceneTest {
 protected:
  void SetUp() override {
    StartWithHeroes(1);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    game::LevelCreator* lc = game::LevelCreator::Global.get();
    ASSERT_NE(lc, nullptr);
    // The stats are fixed before any monster is spawned, so that the tests can compare health and
    // damage with the constants above.
    lc->archerStats.SetStats(kKindHealth, kKindDamage);
    lc->bloatStats.SetStats(kKindHealth, kKindDamage);
    lc->zaerieStats.SetStats(kKindHealth, kKindDamage);
  }

  engine::Vector3 Beside(float dx, float dy = 0.0f) const {
    return At(hero_) + engine::Vector3(dx, dy, 0.0f);
  }

  // A monster of the game's own kind template, set up for the hero.
  game::Monster* Spawn(const std::string& kind, engine::Vector3 at) {
    engine::GameObject* t = engine::Resources::Load("Prefabs/Monsters/" + kind);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing template is
    // reported here and null is returned; callers check for it.
    EXPECT_NE(t, nullptr) << kind;
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(t, at, engine::Quaternion::identity());
    auto* monster = go->GetComponent<game::Monster>();
    game::Monster::InitMonster(monster, hero_, false);
    return monster;
  }

  // A monster without a kind: it stands still and floats, so pushes show in its velocity.
  game::Monster* Dummy(engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Dummy");
    go->SetTag(game::tags::kMonster);
    go->SetLayer(kMonsterLayer);
    go->transform()->SetPosition(at);
    // Without gravity, any velocity seen later comes from the blast and not from falling.
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    // A trigger, so that nothing in the room bumps it.
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* monster = go->AddComponent<game::Monster>();
    // InitMonster is not called for a dummy, so the fields a living monster needs are set by hand:
    // its hero, the alive flag and equal current and full health.
    monster->hero = hero_;
    monster->isAlive = true;
    monster->maxHealth = monster->health = kKindHealth;
    return monster;
  }

  // Stands in for the thing that blew up. The blast takes its position as the centre and its tag
  // as the kind of explosive; an empty tag leaves the object untagged.
  static engine::GameObject* Producer(const std::string& tag, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Blast");
    if (!tag.empty()) go->SetTag(tag);
    go->transform()->SetPosition(at);
    return go;
  }

  // A body that is neither monster nor hero. It floats and is a trigger like the dummies, so its
  // layer is the one thing that sets it apart from the others in the test.
  static engine::GameObject* Loose(int layer, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    return go;
  }

  // Asks for the base type, so the shape does not matter.
  static engine::Collider2D* ColliderOf(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::Collider2D>();
  }
  // The object must carry a Rigidbody2D; the lookup is not checked for null.
  static engine::Vector2 Velocity(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity();
  }
  static size_t LogSize() { return Log().events.size(); }
  // The component may be missing or may be present but switched off, and both count as not
  // stunned.
  static bool IsStunned(game::Hero* hero) {
    auto* stun = hero->GetComponent<game::HeroIsStunned>();
    return stun && stun->enabled();
  }
  // Long enough for one physics step to apply the pushes.
  void Settle() { harness().StepSeconds(0.05f); }
  // Pushes act on a dynamic body, so tests that look at the hero's velocity call this before the
  // blast.
  void LetHeroMove() {
    hero_->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }

  game::Hero* hero_ = nullptr;
};

// ---- The resolver on its own ------------------------------------------------------------

TEST_F(PrefabMasterExplosionTest, MonsterWithTwoCollidersIsHurtLoggedAndCreditedOnce) {
  game::Monster* monster = Dummy(Beside(3.0f));
  auto* head = monster->gameObject()->AddComponent<engine::CircleCollider2D>();
  engine::GameObject* grenade = Producer("BaseballGrenade", Beside(2.0f));
  // Taken after the setup, so lines logged while the scene was being built do not count.
  const size_t lines = LogSize();
  const int dealt = hero_->stats->damageDealt;

  game::PrefabMaster::PushRigidbodiesFromExplosion({ColliderOf(monster), head}, grenade, 7, hero_,
                                                   false, false, false, -1);

  // The list holds two colliders of one monster. Handled per collider, the damage would be 14 and
  // leave 26; handled per monster, it is 7 and leaves 33.
  EXPECT_EQ(monster->health, kKindHealth - 7);
  EXPECT_EQ(LogSize(), lines + 1) << "one grenade line";
  EXPECT_NE(Log().events.back().description.find("7"), std::string::npos);
  EXPECT_EQ(hero_->stats->damageDealt, dealt + 7);
}

// A count given to the resolver and how often each of two listed monsters should then be hit.
struct CountCase {
  int count;
  int firstHits;
  int secondHits;
};

class ExplosionCountTest : public PrefabMasterExplosionTest,
                           public ::testing::WithParamInterface<CountCase> {};

// The count limits how many entries from the front of the list are used. With 1, the first monster
// drops to 38 and the second stays at 40; -1 means the whole list, and 5 must not read past its
// two entries.
TEST_P(ExplosionCountTest, OnlyTheCountedEntriesAreLookedAt) {
  const CountCase c = GetParam();
  game::Monster* first = Dummy(Beside(3.0f));
  game::Monster* second = Dummy(Beside(4.0f));
  engine::GameObject* bottle = Producer("", Beside(3.5f));

  game::PrefabMaster::PushRigidbodiesFromExplosion({ColliderOf(first), ColliderOf(second)}, bottle,
                                                   2, hero_, false, false, false, c.count);

  EXPECT_EQ(first->health, kKindHealth - 2 * c.firstHits);
  EXPECT_EQ(second->health, kKindHealth - 2 * c.secondHits);
}

INSTANTIATE_TEST_SUITE_P(Counts, ExplosionCountTest,
                         ::testing::Values(CountCase{0, 0, 0}, CountCase{1, 1, 0},
                                           CountCase{-1, 1, 1}, CountCase{5, 1, 1}));

TEST_F(PrefabMasterExplosionTest, MonstersAreKnockedAwayFromTheProducer) {
  // The monsters stand one unit to either side of the producer, so the sideways push must have
  // opposite signs, while the lift is upward for both.
  game::Monster* left = Dummy(Beside(2.0f));
  game::Monster* right = Dummy(Beside(4.0f));
  engine::GameObject* bottle = Producer("", Beside(3.0f));

  game::PrefabMaster::PushRigidbodiesFromExplosion({ColliderOf(left), ColliderOf(right)}, bottle, 1,
                                                   hero_, false, false, false, -1);
  Settle();

  EXPECT_LT(Velocity(left).x, 0.0f);
  EXPECT_GT(Velocity(right).x, 0.0f);
  EXPECT_GT(Velocity(left).y, 0.0f);
  EXPECT_GT(Velocity(right).y, 0.0f);
}

TEST_F(PrefabMasterExplosionTest, MonsterAlreadyAtZeroHealthIsHitAndPushedSilently) {
  // Like a zaerie that has taken its killing blow and is still falling.
  game::Monster* monster = Dummy(Beside(3.0f));
  // Both fields are set, so the monster counts as dead before the blast although its object still
  // exists.
  monster->health = 0;
  monster->isAlive = false;
  engine::GameObject* grenade = Producer("BaseballGrenade", Beside(2.0f));
  const size_t lines = LogSize();
  const int dealt = hero_->stats->damageDealt;

  game::PrefabMaster::PushRigidbodiesFromExplosion({ColliderOf(monster)}, grenade, 7, hero_, false,
                                                   false, false, -1);
  Settle();

  EXPECT_EQ(LogSize(), lines);
  EXPECT_EQ(hero_->stats->damageDealt, dealt);
  // Proves that the monster was not simply skipped: it went through DealDamage, yet there is no
  // log line and no credit for the hero.
  EXPECT_EQ(monster->lastDamageDealer.get(), grenade) << "still passed to DealDamage";
  EXPECT_GT(Velocity(monster).x, 0.0f);
}

struct EffectCase {
  bool cold;
  bool fire;
};

class ExplosionEffectTest : public PrefabMasterExplosionTest,
                            public ::testing::WithParamInterface<EffectCase> {};

// The four combinations show that cold and fire are independent: neither flag brings the other
// effect with it, and with both set the monster has icicles and burns.
TEST_P(ExplosionEffectTest, ColdChillsAndFireSetsBurning) {
  const EffectCase c = GetParam();
  game::Monster* monster = Dummy(Beside(3.0f));
  engine::GameObject* bottle = Producer("", Beside(2.0f));

  game::PrefabMaster::PushRigidbodiesFromExplosion({ColliderOf(monster)}, bottle, 1, hero_, false,
                                                   c.cold, c.fire, -1);

  EXPECT_EQ(monster->iciclesAreActive, c.cold);
  EXPECT_EQ(monster->onFire.get() != nullptr, c.fire);
}

INSTANTIATE_TEST_SUITE_P(Effects, ExplosionEffectTest,
                         ::testing::Values(EffectCase{false, false}, EffectCase{true, false},
                                           EffectCase{false, true}, EffectCase{true, true}));

TEST_F(PrefabMasterExplosionTest, LootAndDebrisFlyWhileOtherLayersStayPut) {
  engine::GameObject* coin = Loose(kLootLayer, Beside(3.0f, 1.0f));
  engine::GameObject* gib = Loose(kDebrisLayer, Beside(4.0f, 1.0f));
  // Listed in the same call as the coin and the gib, so its exact zero velocity comes from its
  // layer and not from being left out.
  engine::GameObject* other = Loose(kUnreachedLayer, Beside(5.0f, 1.0f));
  engine::GameObject* bottle = Producer("", Beside(4.0f));

  game::PrefabMaster::PushRigidbodiesFromExplosion(
      {coin->GetComponent<engine::Collider2D>(), gib->GetComponent<engine::Collider2D>(),
       other->GetComponent<engine::Collider2D>()},
      bottle, 1, hero_, false, false, false, -1);
  Settle();

  EXPECT_GT(coin->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.0f);
  EXPECT_GT(gib->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.0f);
  EXPECT_EQ(other->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.0f);
}

TEST_F(PrefabMasterExplosionTest, HeroInTheListIsHurtOnceAndBounced) {
  LetHeroMove();
  // A second collider on the hero himself, to check that he too is handled per object and not per
  // collider.
  auto* second = hero_->gameObject()->AddComponent<engine::CircleCollider2D>();
  engine::GameObject* bottle = Producer("", Beside(0.5f));
  const int before = hero_->health;

  game::PrefabMaster::PushRigidbodiesFromExplosion({&BodyOf(hero_), second}, bottle, 3, hero_,
                                                   false, false, false, -1);
  // Read before Settle, so nothing that happens in the following frames can count as damage from
  // the blast.
  const int afterBlast = hero_->health;
  Settle();

  EXPECT_LT(afterBlast, before);
  // A range and not an exact value: the hero may lose less than 3, but a second hit could take him
  // below this bound.
  EXPECT_GE(afterBlast, before - 3) << "hurt once for two colliders";
  EXPECT_GT(Velocity(hero_).y, 0.0f);
}

TEST_F(PrefabMasterExplosionTest, ShieldBlockedGrenadeIsLoggedAndStillBouncesTheHero) {
  LetHeroMove();
  ASSERT_NE(hero_->shield, nullptr);
  hero_->shield->state = game::ShieldState::Raised;
  const float facing = hero_->FacesRight() ? 1.0f : -1.0f;
  // The blast is put on the side the hero faces, 0.5 to the right or -0.5 to the left, so that it
  // meets the raised shield.
  engine::GameObject* grenade = Producer("BaseballGrenade", Beside(0.5f * facing));
  const int before = hero_->health;
  const int blocks = hero_->stats->shieldBlocks;
  const size_t lines = LogSize();

  game::PrefabMaster::PushRigidbodiesFromExplosion({&BodyOf(hero_)}, grenade, 5, hero_, false,
                                                   false, false, -1);
  Settle();

  EXPECT_EQ(hero_->health, before);
  EXPECT_EQ(hero_->stats->shieldBlocks, blocks + 1);
  EXPECT_EQ(LogSize(), lines + 1) << "the block line";
  // Blocking takes away the damage but not the push.
  EXPECT_GT(Velocity(hero_).y, 0.0f);
}

TEST_F(PrefabMasterExplosionTest, HeroOnATeleportPadIsNeitherHurtNorPushed) {
  LetHeroMove();
  hero_->isWaypointing = true;
  engine::GameObject* bottle = Producer("", Beside(0.5f));
  const int before = hero_->health;
  // The bound below is relative to this speed, so motion the hero already had is not mistaken for
  // a push.
  const float vy = Velocity(hero_).y;

  game::PrefabMaster::PushRigidbodiesFromExplosion({&BodyOf(hero_)}, bottle, 3, hero_, false, false,
                                                   false, -1);
  Settle();

  EXPECT_EQ(hero_->health, before);
  // A lift of 100 would add 2 units per second in one step.
  EXPECT_LT(Velocity(hero_).y, vy + 1.0f);
}

// ---- The blasts of the game's own monsters -------------------------------------------------

struct BloatReachCase {
  float distance;
  bool reaches;
};

class BloatReachTest : public PrefabMasterExplosionTest,
                       public ::testing::WithParamInterface<BloatReachCase> {};

TEST_P(BloatReachTest, BloatBlastHurtsAndStunsAHeroInReachOnly) {
  const BloatReachCase c = GetParam();
  game::Monster* bloat = Spawn("Bloat", Beside(c.distance));
  ASSERT_NE(bloat, nullptr);
  // Health is read after this frame, so the comparison covers just what Slay causes.
  harness().Step();
  const int before = hero_->health;

  bloat->Slay(game::DamageImpactType::Melee);

  // Damage and stun are tied to the same flag: within reach the hero gets both, outside it
  // neither.
  EXPECT_EQ(hero_->health < before, c.reaches);
  EXPECT_EQ(IsStunned(hero_), c.reaches);
}

// The blast's radius is 2.5.
INSTANTIATE_TEST_SUITE_P(Distances, BloatReachTest,
                         ::testing::Values(BloatReachCase{1.5f, true}, BloatReachCase{-2.0f, true},
                                           BloatReachCase{6.0f, false}));

TEST_F(PrefabMasterExplosionTest, BloatBlastStunsNeighboursAndSetsOffTheNextBloat) {
  // The next bloat and the archer are each 1.5 units from the burst and so within its reach, while
  // the hero is 8 away.
  game::Monster* bursting = Spawn("Bloat", Beside(8.0f));
  game::Monster* nextBloat = Spawn("Bloat", Beside(9.5f));
  // The Ref turns false once the bloat has been destroyed, which the raw pointer cannot show.
  const engine::Ref<game::Monster> nextBloatRef = nextBloat;
  game::Monster* archer = Spawn("Archer", Beside(6.5f));
  ASSERT_TRUE(bursting && nextBloat && archer);
  harness().Step();
  const int hero = hero_->health;

  bursting->Slay(game::DamageImpactType::Melee);

  EXPECT_EQ(archer->health, kKindHealth) << "stunned, not hurt";
  EXPECT_TRUE(archer->monsterIsStunned->isStunned);
  EXPECT_EQ(nextBloat->health, kKindHealth);
  EXPECT_TRUE(nextBloat->monsterIsStunned->isStunned);
  // The neighbour does not burst within the same call; it is stunned first and goes off later.
  EXPECT_FALSE(nextBloat->isSlain());
  EXPECT_EQ(hero_->health, hero) << "the hero is out of reach";

  harness().StepSeconds(0.2f);
  // Checked before the raw pointer is used on the next line, since the bloat may be gone by then.
  // At 0.2 s it must still be there; at 0.4 s it must have burst.
  ASSERT_TRUE(nextBloatRef);
  EXPECT_FALSE(nextBloat->isSlain());
  harness().StepSeconds(0.2f);
  EXPECT_FALSE(nextBloatRef) << "the chain goes on 0.3 s later";
}

TEST_F(PrefabMasterExplosionTest, ZaerieBlastHurtsNeighboursAndTheHeroOnce) {
  game::Monster* zaerie = Spawn("Zaerie", Beside(0.8f, 0.3f));
  game::Monster* neighbour = Dummy(Beside(1.3f, 0.3f));
  ASSERT_NE(zaerie, nullptr);
  harness().Step();
  const int before = hero_->health;

  // 1000 is far above its health of 40, so this is the killing blow, yet the zaerie is merely no
  // longer alive and not slain until it explodes.
  zaerie->DealDamage(1000, game::DamageImpactType::Melee, nullptr, false, hero_);
  ASSERT_FALSE(zaerie->isAlive);
  ASSERT_FALSE(zaerie->isSlain()) << "a zaerie falls first";
  auto* kind = zaerie->GetComponent<game::Zaerie>();
  kind->Explode();
  const int afterBlast = hero_->health;
  // A second call must change nothing: the neighbour ends at 35, where two blasts would leave 30,
  // and the hero keeps the health he had after the first.
  kind->Explode();

  EXPECT_EQ(neighbour->health, kKindHealth - kKindDamage);
  EXPECT_LT(afterBlast, before);
  EXPECT_EQ(hero_->health, afterBlast) << "a zaerie blows up once";
  EXPECT_TRUE(zaerie->isSlain());
}

// ---- The level-up blast ------------------------------------------------------------------

TEST_F(PrefabMasterExplosionTest, LevelUpBlastFlingsLootAndSetsOffBombs) {
  engine::GameObject* coin = Loose(kLootLayer, Beside(1.5f, 1.0f));
  // A loose body on the bomb layer with a Bomb added, to be found by the blast like a placed one.
  engine::GameObject* bombGo = Loose(kBombLayer, Beside(-1.5f, 1.0f));
  auto* bomb = bombGo->AddComponent<game::Bomb>();
  game::Monster* monster = Dummy(Beside(2.0f));
  harness().Step();
  const int slain = hero_->stats->enemiesSlain;

  // Needed after Settle, when the bomb has been destroyed and the raw pointer must no longer be
  // used.
  const engine::Ref<game::Bomb> bombRef = bomb;

  UI()->levelUpSoulExplosion->Execute(hero_);
  // Checked straight after Execute, while the bomb still exists.
  EXPECT_TRUE(bomb->isExploding);
  EXPECT_TRUE(monster->isSlain());
  EXPECT_EQ(hero_->stats->enemiesSlain, slain + 1) << "each monster slain once";
  Settle();

  EXPECT_FALSE(bombRef) << "the bomb is gone";
  EXPECT_GT(coin->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.0f);
}

}  // namespace
