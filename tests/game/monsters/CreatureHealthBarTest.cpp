/*
 * Checks the health bar that floats with a monster: shown and scaled for an elite, hidden for a
 * plain one. The elite is built by hand from its prefab, and the plain one comes from the fixture.
 * Both get a couple of frames before their bars are read.
 */
#include "game/monsters/CreatureHealthBar.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/Resources.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class CreatureHealthBarTest : public MonsterFightTest {
 protected:
  // An elite, as the finale wave makes them.
  game::Monster* Elite(const char* kind) {
    engine::GameObject* prefab = engine::Resources::Load(std::string("Prefabs/Monsters/") + kind);
    const engine::Vector3 at{FloorSpotAhead(4.0f), HeroAt().y + 0.3f, 0.0f};
    engine::GameObject* go = engine::Instantiate(prefab, at, engine::Quaternion::identity());
    auto* m = go->GetComponent<game::Monster>();
    // The flag goes in before InitMonster, so that it is already there when the monster is set up
    // as an elite.
    m->isForFinale = true;
    game::Monster::InitMonster(m, &hero(), false);
    return m;
  }
};

TEST_F(CreatureHealthBarTest, AnEliteAtHalfHealthShowsHalfABarCentredOverIt) {
  game::Monster* m = Elite("Leaper");
  ASSERT_TRUE(m->isElite);
  harness().Step(2);
  game::CreatureHealthBar& bar = *m->eliteHealthBar;
  ASSERT_TRUE(bar.texture && bar.backTexture);
  const engine::Rect full = bar.texture->pixelInset();
  EXPECT_NEAR(full.width, bar.backTexture->pixelInset().width, 0.01f);
  EXPECT_GT(full.width, 0.0f);
  // Health is written directly, without a blow, and one frame is enough for the bar to follow.
  m->health = m->maxHealth / 2;
  harness().Step();
  const engine::Rect front = bar.texture->pixelInset();
  const engine::Rect back = bar.backTexture->pixelInset();
  EXPECT_NEAR(front.width, back.width * 0.5f, 0.5f);
  // The left edges agree while the front is half as wide, so the bar empties from the right: a 40
  // pixel back bar leaves the front covering its left 20.
  EXPECT_FLOAT_EQ(front.x, back.x);
  EXPECT_FLOAT_EQ(front.y, back.y);
  EXPECT_LT(bar.backTexture->color().a, 0.3f) << "the back bar is faint";
}

TEST_F(CreatureHealthBarTest, APlainMonstersBarStaysHidden) {
  game::Monster* m = Spawn("Leaper");
  harness().Step(2);
  EXPECT_FALSE(m->eliteHealthBar->gameObject()->activeInHierarchy());
}

}  // namespace
