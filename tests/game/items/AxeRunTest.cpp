#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "game/monsters/Monster.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreIsHoldingBottle.h"
#include "game/monsters/OgreIsThrowingBottle.h"
#include "game/progression/SoulGroup.h"
#include "tests/game/items/AxeFixture.h"

namespace {

using gametest::AxeTest;

constexpr int kWalkRightKey = engine::KeyCode::A + ('d' - 'a');

// The whole road of a fight with the starting kit: walk up to real monsters, swing the axe
// until they die, collect their souls, and level up.
class AxeRunTest : public AxeTest {
 protected:
  // A monster of the game's own kind, standing on the arena floor `dx` from the hero.
  game::Monster* Ogre(float dx) {
    engine::GameObject* prefab = engine::Resources::Load("Prefabs/Monsters/Ogre");
    EXPECT_NE(prefab, nullptr);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, HeroAt() + engine::Vector3{dx, 0.5f, 0.0f},
                                                 engine::Quaternion::identity());
    auto* monster = go->GetComponent<game::Monster>();
    game::Monster::InitMonster(monster, &hero(), false);
    // It never throws back: the axe alone decides these fights.
    engine::Object::Destroy(go->GetComponent<game::OgreIsThrowingBottle>());
    engine::Object::Destroy(go->GetComponent<game::OgreIsHoldingBottle>());
    engine::Object::Destroy(go->GetComponent<game::Ogre>());
    harness().StepSeconds(0.3f);
    return monster;
  }

  // Swings until the monster is slain, putting it back in reach after each knock-back.
  bool SwingUntilSlain(game::Monster* monster, int maxPresses = 40) {
    const engine::Ref<game::Monster> watched = monster;
    for (int press = 0; press < maxPresses; ++press) {
      if (!watched || watched->isSlain()) return true;
      BackInReach(watched.get());
      PressAttack();
    }
    return !watched || watched->isSlain();
  }
};

TEST_F(AxeRunTest, WalkUpSwingUntilItDiesAndItsSoulsReachTheHero) {
  game::Monster* monster = Ogre(5.0f);
  ASSERT_NE(monster, nullptr);
  const engine::Ref<game::Monster> watched = monster;
  const float start = HeroAt().x;
  harness().KeyDown(kWalkRightKey);
  for (int frame = 0;
       frame < 240 && watched && HeroAt().x < watched->transform()->position().x - kInReach - 0.2f;
       ++frame) {
    harness().Step();
  }
  harness().KeyUp(kWalkRightKey);
  EXPECT_GT(HeroAt().x, start + 2.0f) << "the hero walked up to it";

  const int souls = hero().souls;
  ASSERT_TRUE(SwingUntilSlain(monster));
  // The running total: every hit on the one monster adds to one line.
  const std::vector<std::string> totals = LinesWith("assaulted");
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.size(), 1u) << "hits on one monster share one line";

  for (int frame = 0; frame < 300 && hero().souls == souls; ++frame) harness().Step();
  EXPECT_GT(hero().souls, souls) << "its souls flew to the hero";
}

TEST_F(AxeRunTest, EnoughKillsLevelTheHeroUpAndTheBlastSlaysTheMonstersAround) {
  const int level = hero().level;
  const int maxSouls = hero().maxSouls;
  hero().health = hero().maxHealth / 2;
  // A bystander behind the hero: the axe never reaches it, only the level-up blast can.
  game::Monster* bystander = Ogre(-2.5f);
  ASSERT_NE(bystander, nullptr);
  const engine::Ref<game::Monster> behind = bystander;

  for (int kill = 0; kill < 30 && hero().level == level; ++kill) {
    // Bodies shove each other about; every fight starts from the middle of the arena.
    hero().transform()->SetPosition(kArena);
    hero().GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2::zero());
    game::Monster* next = Ogre(kInReach);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(SwingUntilSlain(next)) << "kill " << kill;
    for (int frame = 0; frame < 120 && hero().level == level; ++frame) harness().Step();
    if (hero().level == level && behind) {
      ASSERT_FALSE(behind->isSlain()) << "the axe must not reach behind the hero";
      // Keep the bystander where the hero stands, whatever the swings pushed.
      behind->transform()->SetPosition(HeroAt() + engine::Vector3{-2.5f, 0.5f, 0.0f});
      behind->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2::zero());
    }
  }
  ASSERT_EQ(hero().level, level + 1);
  EXPECT_GT(hero().maxSouls, maxSouls);
  EXPECT_EQ(hero().health, hero().maxHealth) << "a level-up heals";
  EXPECT_FALSE(hero().soulGroups.empty());
  for (int frame = 0; frame < 300 && behind && !behind->isSlain(); ++frame) harness().Step();
  EXPECT_TRUE(!behind || behind->isSlain()) << "the blast slays the monsters around the hero";
}

}  // namespace
