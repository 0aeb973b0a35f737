/*
 * Checks the explosion that kills monsters around a hero when Execute is called on it. Monsters
 * are built by hand from bare objects, placed relative to the hero, and given one frame before the
 * blast. The tests then look at who was slain and how many kills the hero was credited with.
 */
#include "game/progression/LevelUpSoulExplosion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Monster.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

constexpr int kMonsterLayer = game::layers::kMonsters;

class LevelUpSoulExplosionTest : public gametest::LootSceneTest {
 protected:
  // A standing monster with a body box and a head circle, as most kinds have.
  static game::Monster* MonsterAt(game::Hero* hero, engine::Vector3 at) {
    // The tag, the layer and both colliders are set by hand because no prefab is used. Two
    // colliders on one object make it possible for a single monster to be found twice. The health
    // of 100000 is there so that ordinary damage could hardly explain a death.
    engine::GameObject* go = engine::GameObject::Create("Monster");
    go->SetTag(game::tags::kMonster);
    go->SetLayer(kMonsterLayer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* monster = go->AddComponent<game::Monster>();
    monster->hero = hero;
    monster->isAlive = true;
    monster->maxHealth = monster->health = 100000;
    return monster;
  }
  // Taken from the explosion's own collider, so the distances in the test follow the circle if its
  // size changes.
  static float Radius() {
    return UI()->levelUpSoulExplosion->GetComponent<engine::CircleCollider2D>()->radius();
  }
};

TEST_F(LevelUpSoulExplosionTest, EveryMonsterInTheCircleDiesOnceWhateverItsHealth) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::Monster* near = MonsterAt(hero, At(hero) + engine::Vector3{2.0f, 0.0f, 0.0f});
  // Three units beyond the rim leaves room for the monster's own 0.4 head circle, which would
  // otherwise be able to reach into the blast.
  game::Monster* far = MonsterAt(hero, At(hero) + engine::Vector3{Radius() + 3.0f, 0.0f, 0.0f});
  harness().Step();
  // Counted before the blast, since the check below is on the difference and not on a total.
  const int slainBefore = hero->stats->enemiesSlain;

  UI()->levelUpSoulExplosion->Execute(hero);

  EXPECT_TRUE(near->isSlain());
  EXPECT_FALSE(near->isAlive);
  EXPECT_FALSE(far->isSlain());
  EXPECT_TRUE(far->isAlive);
  EXPECT_EQ(hero->stats->enemiesSlain, slainBefore + 1) << "two colliders, one kill";
}

TEST_F(LevelUpSoulExplosionTest, ColliderOnTheMonsterLayerWithoutAMonsterIsSkipped) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  // The crate shares the monsters' layer but has no Monster component, so a search by layer finds
  // it and must then pass over it. It stands one unit to the right, the monster one unit to the
  // left, both near the hero.
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->SetLayer(kMonsterLayer);
  crate->transform()->SetPosition(At(hero) + engine::Vector3{1.0f, 0.0f, 0.0f});
  crate->AddComponent<engine::BoxCollider2D>();
  game::Monster* monster = MonsterAt(hero, At(hero) + engine::Vector3{-1.0f, 0.0f, 0.0f});
  harness().Step();
  UI()->levelUpSoulExplosion->Execute(hero);
  // The monster still has to die: meeting the crate must not end the search early.
  EXPECT_TRUE(monster->isSlain());
  EXPECT_TRUE(crate->activeSelf());
}

}  // namespace
