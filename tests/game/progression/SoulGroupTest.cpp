/*
 * Follows soul groups from the moment a hero gains one until it is spent. A group raises the
 * hero's vial multipliers, trails his follow point, and on GoToStatue sends its souls to the
 * statue, after which it is destroyed and leaves the hero's soulGroups. The follow point's
 * mirroring and the variant that opens the old man's door are tested separately. Each test starts
 * the heroes first, because the helpers place things relative to them.
 */
#include "game/progression/SoulGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/LevelUpStatue.h"
#include "game/progression/SoulDoorSoul.h"
#include "game/progression/SoulGroupPoint.h"
#include "game/story/OldMan1.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

class SoulGroupTest : public gametest::LootSceneTest {
 protected:
  // Makes a group from the prefab at the hero's position, binds it to him with Init, and enters it
  // in soulGroups, the list that a spent group has to leave again.
  game::SoulGroup* GroupFor(game::Hero* hero) {
    engine::GameObject* copy = engine::Instantiate(engine::Resources::Load("Prefabs/SoulGroup"),
                                                   At(hero), engine::Quaternion::identity());
    auto* group = copy->GetComponent<game::SoulGroup>();
    group->Init(hero);
    hero->soulGroups.emplace_back(group);
    return group;
  }
  // Builds a bare statue whose spawn point hangs two units above it as a child. The souls fly to
  // that point and not to the statue's own position.
  static game::LevelUpStatue* StatueAt(engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("LevelUpStatue");
    go->transform()->SetPosition(at);
    auto* statue = go->AddComponent<game::LevelUpStatue>();
    engine::GameObject* point = engine::GameObject::Create("SoulSpawnPoint", go);
    point->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    statue->soulSpawnPoint = point;
    return statue;
  }
};

TEST_F(SoulGroupTest, EachGroupRaisesTheThreeVialMultipliersAndSpinsAtItsOwnSpeeds) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::SoulGroup* a = GroupFor(hero);
  GroupFor(hero);
  // Two groups give a multiplier of 2, one for each group.
  EXPECT_EQ(hero->healthVialMultiplier, 2);
  EXPECT_EQ(hero->attackVialMultiplier, 2);
  EXPECT_EQ(hero->mysteryVialMultiplier, 2);
  EXPECT_EQ(a->levelCreator.get(), hero->levelCreator.get());
  for (float speed : {a->x, a->y, a->z}) {
    EXPECT_GE(speed, 45.0f);
    EXPECT_LE(speed, 180.0f);
  }
  EXPECT_FALSE(a->souls.empty());
}

TEST_F(SoulGroupTest, AGroupClosesInOnItsHerosFollowPoint) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::SoulGroup* group = GroupFor(hero);
  // Starts the group far off, so that halving the distance within a second can only come from its
  // following. The hero stands still, which allows the point to be read just once.
  group->transform()->SetPosition(At(hero) + engine::Vector3{10.0f, 0.0f, 0.0f});
  const engine::Vector3 point = hero->soulGroupPoint->transform()->position();
  const float before = (group->transform()->position() - point).magnitude();
  harness().StepSeconds(1.0f);
  EXPECT_LT((group->transform()->position() - point).magnitude(), before / 2.0f);
}

TEST_F(SoulGroupTest, AGroupSpentAtAStatueFliesThereForOneSecondAndIsGone) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::SoulGroup* group = GroupFor(hero);
  // The Ref reads as null once the group is destroyed, while the plain pointer must not be used
  // after that.
  engine::Ref<game::SoulGroup> ref(group);
  harness().Step();
  game::LevelUpStatue* statue = StatueAt(At(hero) + engine::Vector3{6.0f, 0.0f, 0.0f});
  group->GoToStatue(statue);

  // Half of the one-second flight: the soul has left the group's own position by more than 0.5 but
  // has not reached the statue. Another 0.6 s makes 1.1 s, just past the end.
  harness().StepSeconds(0.5f);
  ASSERT_NE(ref.get(), nullptr);
  engine::GameObject* soul = group->souls.front().get();
  const float soulX = soul->transform()->position().x;
  EXPECT_GT(soulX, group->transform()->position().x + 0.5f) << "on its way";
  EXPECT_LT(soulX, statue->soulSpawnPoint->transform()->position().x);

  harness().StepSeconds(0.6f);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(hero->soulGroups.empty());
}

TEST_F(SoulGroupTest, TheFollowPointStaysBehindTheHeroWhicheverWayHeFaces) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  auto* point = hero->soulGroupPoint->AddComponent<game::SoulGroupPoint>();
  point->hero = hero;
  harness().Step();
  // Read after a step, when the component has noted its starting offset.
  const engine::Vector3 local = point->origLocalPos;
  ASSERT_LT(local.x, 0.0f) << "the point starts behind a hero facing right";

  EXPECT_FLOAT_EQ(point->transform()->position().x, At(hero).x + local.x);
  engine::Vector3 scale = hero->transform()->localScale();
  // Flipping the x scale turns the hero round. With an offset of -1, the point stands at x - 1
  // while he faces right and at x + 1 while he faces left; the height does not change.
  scale.x = -scale.x;
  hero->transform()->SetLocalScale(scale);
  harness().Step();
  EXPECT_FLOAT_EQ(point->transform()->position().x, At(hero).x - local.x);
  EXPECT_FLOAT_EQ(point->transform()->position().y, At(hero).y + local.y);
}

}  // namespace

namespace {

// The soul-door variant that nothing in the game starts: the group opens the old man's door.
TEST_F(SoulGroupTest, TheSoulDoorVariantOpensTheOldMansDoorAndHeCallsOutAfterIt) {
  StartWithHeroes(1);
  engine::GameObject* man =
      engine::GameObject::Find("/LevelCreator/LevelCreatorRoom Encampment/OldMan1(Clone)");
  ASSERT_NE(man, nullptr);
  auto* oldMan = man->GetComponent<game::OldMan1>();
  ASSERT_TRUE(oldMan->door) << "the town's soul door is his";
  auto* facing = man->GetComponent<game::ObjectAlwaysFacesHero>();
  // Switched off beforehand, so finding it on later proves that opening the door did it.
  facing->SetEnabled(false);
  engine::GameObject* go =
      engine::Instantiate(engine::Resources::Load("Prefabs/SoulGroup"),
                          Hero1()->transform()->position(), engine::Quaternion::identity());
  auto* group = go->GetComponent<game::SoulGroup>();
  // The group skips Init here and belongs to no hero; the SoulDoorSoul and its old man are all it
  // is given to find the door.
  group->soulDoorSoul = go->AddComponent<game::SoulDoorSoul>();
  group->soulDoorSoul->oldMan = oldMan;
  // The door's parent is what moves, so its height is the one to compare.
  const float closedY = oldMan->door->transform()->parent()->position().y;

  group->OpenDoor();
  EXPECT_EQ(oldMan->door->phase, 3) << "the door starts to rise at once";
  // Splits the first second: at 0.8 s he has turned but not yet called out, and at 1.0 s he has.
  harness().StepSeconds(0.8f);
  EXPECT_TRUE(facing->enabled()) << "he turns back to the heroes";
  EXPECT_FALSE(oldMan->sayWellDone);
  harness().StepSeconds(0.2f);
  EXPECT_TRUE(oldMan->sayWellDone);
  EXPECT_GT(oldMan->door->transform()->parent()->position().y, closedY + 0.5f) << "rising";

  // Disabled and enabled again while the door still rises, he closes it.
  man->SetActive(false);
  man->SetActive(true);
  EXPECT_FALSE(oldMan->sayWellDone);
  EXPECT_EQ(oldMan->door->phase, 0);
  EXPECT_NEAR(oldMan->door->transform()->parent()->position().y, closedY, 1e-3f);
  EXPECT_TRUE(oldMan->keyholeSoul->activeSelf());
}

}  // namespace
