/*
 * Tests the three ways a bomb goes off: its own fuse, a push from another explosion, and a
 * neighbouring bomb's blast. Bombs are placed without gravity in a trap scene and watched through
 * engine::Ref handles, which turn false once the bomb is destroyed, so a test can ask about a bomb
 * that is already gone. The fuse test also follows the damage and the short-lived explosion
 * object.
 */
#include "game/dungeon/Bomb.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/BombExplosion.h"
#include "game/monsters/Monster.h"
#include "tests/game/dungeon/TrapSceneFixture.h"

namespace {

class BombTest : public gametest::TrapSceneTest {
 protected:
  // A bomb hanging in the air where it is put, its fuse lit.
  game::Bomb* PlaceBomb(engine::Vector3 at) {
    engine::GameObject* go = Place(game::templates::kBomb, at);
    // Without gravity the bomb stays at the chosen spot, so distances to the hero, monsters and
    // other bombs hold until it explodes.
    go->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    return go->GetComponent<game::Bomb>();
  }
};

TEST_F(BombTest, ItsOwnFuseBlowsItUpAfterThreeSecondsHurtingWhatIsNear) {
  game::Monster* ogre = SpawnMonster("Ogre", Beside(-1.0f, 0.5f));
  ASSERT_NE(ogre, nullptr);
  const engine::Ref<game::Bomb> bomb = PlaceBomb(Beside(0.0f, 0.8f));
  const float lit = engine::Time::time();
  const int heroBefore = hero_->health;
  const int ogreBefore = ogre->health;

  // The fuse ends between the two waits: at 3.0 s the bomb is still whole and has hurt nobody, and
  // by 3.2 s it is gone.
  harness().StepSeconds(3.0f);
  ASSERT_TRUE(bomb);
  EXPECT_FALSE(bomb->isExploding);
  EXPECT_NE(bomb->spriteRenderer->color(), bomb->normalColor) << "pulsing red by now";
  EXPECT_EQ(hero_->health, heroBefore);

  harness().StepSeconds(0.2f);
  EXPECT_FALSE(bomb) << "gone with its blast";
  EXPECT_NE(harness().Find("/BombExplosion(Clone)"), nullptr);
  EXPECT_GE(engine::Time::time() - lit, game::Bomb::kFuseSeconds);
  EXPECT_LT(hero_->health, heroBefore);
  EXPECT_EQ(ogre->health, ogreBefore - game::Bomb::kBlastDamage);
  harness().StepSeconds(game::BombExplosion::kLifeSeconds);
  EXPECT_EQ(harness().Find("/BombExplosion(Clone)"), nullptr) << "the flash is brief";
}

TEST_F(BombTest, AnotherExplosionSetsItOffAtOnce) {
  const engine::Ref<game::Bomb> bomb = PlaceBomb(Beside(4.0f, 2.0f));
  harness().Step();
  engine::GameObject* grenade = engine::GameObject::Create("Grenade");
  grenade->SetTag(game::tags::kBaseballGrenade);
  grenade->transform()->SetPosition(Beside(4.5f, 2.0f));

  // The bomb's collider is handed over directly as the one thing hit, so no real grenade has to
  // explode.
  game::PrefabMaster::PushRigidbodiesFromExplosion({bomb->GetComponent<engine::Collider2D>()},
                                                   grenade, 5, hero_, false, false, false, -1);
  EXPECT_TRUE(bomb->isExploding);
  harness().Step();
  EXPECT_FALSE(bomb) << "well before its fuse";
}

TEST_F(BombTest, ARowOfBombsGoesOffOneAfterAnother) {
  const engine::Ref<game::Bomb> first = PlaceBomb(Beside(4.0f, 2.0f));
  const engine::Ref<game::Bomb> second = PlaceBomb(Beside(5.0f, 2.0f));
  harness().Step();

  // One frame later the neighbour, one unit away, must still be whole; it goes only once
  // kChainDelay has passed, with 0.05 s allowed on top.
  first->Explode();
  harness().Step();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isExploding);
  harness().StepSeconds(game::Bomb::kChainDelay + 0.05f);
  EXPECT_FALSE(second) << "0.1 s behind its neighbour";
}

}  // namespace
