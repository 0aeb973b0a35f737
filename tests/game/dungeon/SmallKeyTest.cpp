/*
 * Follows a small key from the built town to the exit it opens: picking it up, refusing it to a
 * dead hero, dropping it from a slain monster and spending it at the locked block. Some tests move
 * the hero and step the harness so that contact and input do the work, while others call
 * ProcessTrigger directly to control exactly when a contact happens. The hero's smallKeys count
 * ties them together, and the HUD text is compared with it after a step.
 */
#include "game/dungeon/SmallKey.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"
#include "game/core/camera/ScreenIsShaking.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;

// The home town, built: its key lies somewhere inside and its exit is locked.
class SmallKeyTest : public gametest::GameSceneTest {
 protected:
  // The town is built on top of a started scene, so the order matters. A failed assertion here
  // keeps the test body from running, which is why the tests use hero_ without checking it.
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
  }

  // Reads the text the HUD shows rather than the hero's counter, so a count that changes without
  // reaching the screen is caught.
  static std::string KeyCountOnScreen(const game::Hero& hero) {
    return hero.ui->collectablesText->smallKeyText->text();
  }

  // The town's exit: the locked block whose trigger still takes a key.
  static game::LockedBlockTrigger* TownExit() {
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kLockedBlock)) {
      auto* lock = go->GetComponent<game::LockedBlockTrigger>();
      const auto* box = go->GetComponent<engine::BoxCollider2D>();
      // A spent lock has its collider switched off, as the last test checks, so an opened exit is
      // passed over and the result is null when no closed one remains.
      if (lock && box && box->enabled()) return lock;
    }
    return nullptr;
  }

  void PutHeroAt(engine::Vector3 at) {
    hero_->transform()->SetPosition(at);
    // The body, if there is one, is moved along with the transform so that the two agree on the
    // hero's place before the next step; it takes only x and y.
    if (hero_->thisRigidbody2D) hero_->thisRigidbody2D->SetPosition({at.x, at.y});
  }

  // A shake component that is present but disabled counts as not shaking, and so does a missing
  // one.
  static bool Shaking(const game::Hero& hero) {
    const auto* shake = hero.GetComponent<game::ScreenIsShaking>();
    return shake && shake->enabled();
  }

  game::Hero* hero_ = nullptr;
};

TEST_F(SmallKeyTest, TheTownHasAKeyToFindAndALockedExit) {
  EXPECT_NE(engine::GameObject::FindWithTag(game::tags::kSmallKey), nullptr);
  EXPECT_NE(TownExit(), nullptr);
  EXPECT_FALSE(engine::LogSink::Get().Contains("no key to find"));
  EXPECT_EQ(hero_->smallKeys, 0);
}

TEST_F(SmallKeyTest, WalkingOntoTheKeyTakesItOnceAndShowsItOnTheHud) {
  engine::GameObject* keyObject = engine::GameObject::FindWithTag(game::tags::kSmallKey);
  ASSERT_NE(keyObject, nullptr);
  // The Ref can be tested after the key is destroyed, whereas the raw pointer would dangle.
  const engine::Ref<engine::GameObject> key(keyObject);
  // The log may already hold lines, so the test looks for exactly one more than before.
  const int linesBefore = static_cast<int>(hero_->ui->combatLog->events.size());
  PutHeroAt(keyObject->transform()->position());
  harness().Step(5);

  EXPECT_EQ(hero_->smallKeys, 1);
  EXPECT_EQ(KeyCountOnScreen(*hero_), "1");
  EXPECT_FALSE(key) << "a taken key is gone";
  EXPECT_EQ(hero_->ui->combatLog->smallKeysObtained, 1);
  ASSERT_EQ(static_cast<int>(hero_->ui->combatLog->events.size()), linesBefore + 1);
  EXPECT_NE(hero_->ui->combatLog->GetLastEntry()->find("<color=#f0e34e>"), std::string::npos);
}

TEST_F(SmallKeyTest, TwoContactsInOneStepTakeTheKeyOnce) {
  auto* key =
      engine::GameObject::FindWithTag(game::tags::kSmallKey)->GetComponent<game::SmallKey>();
  ASSERT_NE(key, nullptr);
  engine::Collider2D& body = *hero_->GetComponent<engine::BoxCollider2D>();
  // No frame passes between the two calls, so the second one meets a key that is already taken but
  // not yet cleared away. The count must stay at 1.
  key->ProcessTrigger(body);
  key->ProcessTrigger(body);
  EXPECT_EQ(hero_->smallKeys, 1);
  harness().Step(1);
  EXPECT_EQ(hero_->smallKeys, 1);
  EXPECT_EQ(KeyCountOnScreen(*hero_), "1");
}

TEST_F(SmallKeyTest, ADeadHeroLeavesTheKeyForTheLiving) {
  auto* key =
      engine::GameObject::FindWithTag(game::tags::kSmallKey)->GetComponent<game::SmallKey>();
  engine::Collider2D& body = *hero_->GetComponent<engine::BoxCollider2D>();
  hero_->isAlive = false;
  key->ProcessTrigger(body);
  EXPECT_EQ(hero_->smallKeys, 0);
  // The refused contact must not mark the key as taken, or the same key could not be picked up by
  // the living hero below.
  EXPECT_FALSE(key->hasBeenPickedUp);
  hero_->isAlive = true;
  key->ProcessTrigger(body);
  EXPECT_EQ(hero_->smallKeys, 1);
}

TEST_F(SmallKeyTest, AKeyHiddenInAMonsterDropsIntoTheRoomWhenItDies) {
  game::LevelCreator* lc = game::LevelCreator::GetLevelCreator();
  engine::GameObject* go =
      engine::Instantiate(engine::Resources::Load("Prefabs/Monsters/Ogre"),
                          hero_->transform()->position() + engine::Vector3(2.0f, 0.0f, 0.0f),
                          engine::Quaternion::identity());
  auto* monster = go->GetComponent<game::Monster>();
  game::Monster::InitMonster(monster, hero_, false);
  lc->GiveSmallKeyToMonster(monster);
  harness().Step(1);
  // The key must be the ogre's only loot, since front() is taken to be the key.
  ASSERT_EQ(monster->loots.size(), 1u);
  engine::GameObject* keyObject = monster->loots.front().get();
  EXPECT_FALSE(keyObject->activeSelf()) << "hidden until the monster dies";

  // The drop is checked with no step in between, so it has to happen within Slay itself.
  monster->Slay(game::DamageImpactType::Melee);
  EXPECT_TRUE(keyObject->activeSelf());
  auto* key = keyObject->GetComponent<game::SmallKey>();
  EXPECT_EQ(key->hero.get(), hero_);
  // The key hangs under the current room, not under the dead monster.
  EXPECT_EQ(keyObject->transform()->parent(), lc->currentLevelContainer->transform());
  EXPECT_FLOAT_EQ(keyObject->transform()->localScale().x, game::SmallKey::kScaleX);
  EXPECT_FLOAT_EQ(keyObject->transform()->localScale().y, game::SmallKey::kScaleY);
}

TEST_F(SmallKeyTest, TheTownExitRefusesWithoutAKeyAndRisesWithOne) {
  game::LockedBlockTrigger* lock = TownExit();
  ASSERT_NE(lock, nullptr);
  // The trigger sits on a child of the block, so the rise is measured on the parent.
  engine::Transform* block = lock->transform()->parent();
  const float closedY = block->position().y;
  // Beside the door, inside its trigger.
  const engine::Vector3 beside = block->position() - engine::Vector3(1.7f, 0.0f, 0.0f);

  PutHeroAt(beside);
  harness().Step(2);
  harness().TapKey(kKeyE);
  harness().Step(1);
  EXPECT_TRUE(Shaking(*hero_)) << "refused";
  EXPECT_FALSE(lock->isUnlocked);
  // As long as the real opening is given further down, so a refused door that moved anyway would
  // show it.
  harness().StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(block->position().y, closedY);

  // Fetch the key, come back and use it.
  PutHeroAt(engine::GameObject::FindWithTag(game::tags::kSmallKey)->transform()->position());
  harness().Step(5);
  ASSERT_EQ(hero_->smallKeys, 1);
  PutHeroAt(beside);
  harness().Step(2);
  harness().TapKey(kKeyE);
  harness().Step(1);
  EXPECT_TRUE(lock->isUnlocked);
  EXPECT_EQ(hero_->smallKeys, 0);
  EXPECT_EQ(KeyCountOnScreen(*hero_), "0");
  // One frame after the press the key is already spent and the lock open, yet the block has risen
  // less than 0.01.
  EXPECT_LT(block->position().y - closedY, 0.01f) << "the key turns first";

  harness().StepSeconds(2.0f);
  EXPECT_NEAR(block->position().y - closedY, game::LockedBlockTrigger::kOpenRise, 1e-3f);
  EXPECT_FALSE(lock->enabled()) << "done and still";
  EXPECT_FALSE(lock->GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace
