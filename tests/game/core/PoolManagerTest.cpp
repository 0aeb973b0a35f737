/*
 * Covers the life of pooled objects: taken from the PoolManager with a Put call, returned through
 * their PooledObject component, and handed out again. The pool keeps a list of idle instances per
 * kind, and the tests read those lists to see what a return or a reuse did. Reuse goes to the
 * longest idle instance, tolerates a double return and passes over destroyed entries. Ogre bottles
 * differ, since two requests in a row give two objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/PoolManager.h"
#include "game/core/PooledObject.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/FloatingText.h"
#include "game/monsters/ZaerieExplosion.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/Soul.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class PoolManagerTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step();
    // Global is read after the scene has started and stepped; the assertion stops the test here
    // instead of at a null pointer later.
    pool_ = game::PoolManager::Global.get();
    ASSERT_NE(pool_, nullptr);
  }
  // Goes through the instance's own PooledObject, whose type decides the list it lands in. The
  // instance must carry that component, because the result is not checked.
  static void Return(engine::Behaviour* instance) {
    instance->GetComponent<game::PooledObject>()->AddToPool();
  }
  game::PoolManager* pool_ = nullptr;
};

TEST_F(PoolManagerTest, AReturnedCoinIsHandedOutAgainWithItsNewValue) {
  game::Coin* first = pool_->PutCoinAtPosition({1.0f, 2.0f, 0.0f}, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), nullptr) << "coins live at the top level";
  EXPECT_EQ(first->GetComponent<game::PooledObject>()->type, game::PooledObjectType::Coin);

  Return(first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  ASSERT_EQ(pool_->coins.size(), 1u);

  game::Coin* again = pool_->PutCoinAtPosition({5.0f, 6.0f, 0.0f}, 5);
  // Same pointer, so the instance was reused; the value of 5 and x of 5.0 show that the state from
  // its first use was replaced.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->value, 5);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(again->transform()->position().x, 5.0f);
  EXPECT_TRUE(pool_->coins.empty());
}

TEST_F(PoolManagerTest, ReturningTwiceNeverHandsOneObjectOutTwice) {
  game::Coin* coin = pool_->PutCoinAtPosition({}, 1);
  Return(coin);
  Return(coin);
  EXPECT_EQ(pool_->coins.size(), 1u);
  game::Coin* a = pool_->PutCoinAtPosition({}, 1);
  // The idle list held one entry and the call before took it, so this one has to produce a
  // different coin.
  game::Coin* b = pool_->PutCoinAtPosition({}, 1);
  EXPECT_EQ(a, coin);
  EXPECT_NE(b, coin);
}

TEST_F(PoolManagerTest, TheLongestIdleInstanceIsReusedFirst) {
  game::Soul* a = pool_->PutSoulAtPosition({}, Hero1());
  game::Soul* b = pool_->PutSoulAtPosition({}, Hero1());
  // Returned in the opposite order to their creation, so the expected result, b and then a, can
  // only follow the order of return.
  Return(b);
  Return(a);
  EXPECT_EQ(pool_->PutSoulAtPosition({}, Hero1()), b);
  EXPECT_EQ(pool_->PutSoulAtPosition({}, Hero1()), a);
}

// Idle instances can be destroyed with an old room; every kind skips them.
TEST_F(PoolManagerTest, DestroyedIdleEntriesOfEveryKindAreSkipped) {
  struct Kind {
    const char* name;
    // One signature for all kinds lets a single loop drive them, although the Put methods take
    // different arguments and return different types.
    engine::Behaviour* (*put)(game::PoolManager&);
  };
  const Kind kinds[] = {
      {"coin",
       [](game::PoolManager& p) -> engine::Behaviour* { return p.PutCoinAtPosition({}, 1); }},
      {"heart",
       [](game::PoolManager& p) -> engine::Behaviour* { return p.PutHeartAtPosition({}); }},
      {"soul",
       [](game::PoolManager& p) -> engine::Behaviour* { return p.PutSoulAtPosition({}, nullptr); }},
      {"zaerie explosion",
       [](game::PoolManager& p) -> engine::Behaviour* {
         return p.PutZaerieExplosionAtPosition({});
       }},
      {"floating text",
       [](game::PoolManager& p) -> engine::Behaviour* { return p.PutFloatingTextAtPosition({}); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    engine::Behaviour* first = kind.put(*pool_);
    ASSERT_NE(first, nullptr);
    Return(first);
    engine::Object::Destroy(first->gameObject());
    // The step lets the destruction take effect while the entry still sits in the idle list, which
    // is the state the next Put must cope with.
    harness().Step();
    engine::Behaviour* next = kind.put(*pool_);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_FALSE(next->gameObject()->IsDestroying());
  }
}

TEST_F(PoolManagerTest, EveryHealthGlobeAndHeartIsReadiedForThePoolsHeroInTheCurrentRoom) {
  game::HealthGlobe* a = pool_->PutHealthGlobeAtPosition({});
  game::HealthGlobe* b = pool_->PutHealthGlobeAtPosition({});
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  const engine::GameObject* room =
      game::LevelCreator::GetLevelCreator()->currentLevelContainer.get();
  // With no current room the expected parent is null, so the comparisons below hold in both cases.
  const engine::Transform* roomTransform = room ? room->transform() : nullptr;
  EXPECT_EQ(a->transform()->parent(), roomTransform);
  game::Heart* heart = pool_->PutHeartAtPosition({});
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->transform()->parent(), roomTransform);
  EXPECT_TRUE(heart->gameObject()->activeSelf());
  EXPECT_EQ(a->hero.get(), pool_->hero.get());
}

TEST_F(PoolManagerTest, AnUnknownTypeIsOnlyDeactivatedWithAWarning) {
  game::Heart* heart = pool_->PutHeartAtPosition({});
  auto* marker = heart->GetComponent<game::PooledObject>();
  // Overwrites the type on a live heart, so AddToPool finds no list for it: the object is switched
  // off and the hearts list stays empty.
  marker->type = game::PooledObjectType::Null;
  marker->AddToPool();
  EXPECT_FALSE(heart->gameObject()->activeSelf());
  EXPECT_TRUE(pool_->hearts.empty());
  EXPECT_TRUE(harness().LogContains("Unable to add " + heart->gameObject()->name() + " to pool"));
}

TEST_F(PoolManagerTest, AReturnedFloatingTextHidesItsAnchor) {
  game::FloatingText::CreateFloatingText({0.0f, 1.0f, 0.0f}, "7", engine::Color::white(),
                                         game::FloatingText::DefaultFontSize, Hero1());
  // A text in use is not in the list, which holds returned ones; it reaches 1 after the return
  // below.
  ASSERT_EQ(pool_->floatingTexts.size(), 0u);
  game::FloatingText* text = nullptr;
  // The text is looked up among the pool's children, where live texts are parented.
  for (engine::Transform* child : pool_->transform()->children()) {
    if (auto* t = child->gameObject()->GetComponent<game::FloatingText>()) text = t;
  }
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->anchor);
  EXPECT_TRUE(text->anchor->activeSelf());
  Return(text);
  EXPECT_FALSE(text->anchor->activeSelf());
  EXPECT_EQ(pool_->floatingTexts.size(), 1u);
}

TEST_F(PoolManagerTest, EachOgreBottleIsNew) {
  EXPECT_NE(pool_->GetOgreBottle(), pool_->GetOgreBottle());
}

}  // namespace
