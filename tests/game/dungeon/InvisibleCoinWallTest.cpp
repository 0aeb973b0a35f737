#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/core/Tags.h"
#include "game/dungeon/InvisibleCoinWall.h"
#include "game/progression/CoinTriggerHandler.h"

namespace {

// A coin wall at the origin and a loose body beside it, floating (no gravity).
class InvisibleCoinWallTest : public ::testing::Test {
 protected:
  InvisibleCoinWallTest() {
    harness_.engine().scenes().Register("Mouth", [] {
      engine::GameObject* wall = engine::GameObject::Create("InvisibleCoinWall");
      auto* box = wall->AddComponent<engine::BoxCollider2D>();
      box->SetSize({3.0f, 3.0f});
      box->SetIsTrigger(true);
      wall->AddComponent<game::InvisibleCoinWall>()->sideOfRoom = "right";
    });
    harness_.StartScene("Mouth");
    wall_ = harness_.Find("/InvisibleCoinWall")->GetComponent<game::InvisibleCoinWall>();
  }
  static engine::Rigidbody2D* LooseBody(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    return body;
  }
  // A trigger on a child of the body, as coins and keys carry their pick-up triggers.
  static engine::Collider2D* ChildTrigger(engine::Rigidbody2D& body) {
    engine::GameObject* child = engine::GameObject::Create("Trigger", body.gameObject());
    auto* circle = child->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    return circle;
  }

  engine::testing::Harness harness_;
  game::InvisibleCoinWall* wall_ = nullptr;
};

TEST_F(InvisibleCoinWallTest, ACoinTouchingTheWallIsPushedBackForAsLongAsItStays) {
  engine::Rigidbody2D* coin = LooseBody("Coin", {0.5f, 0.0f});
  harness_.Step(3);
  const float early = coin->velocity().x;
  EXPECT_LT(early, 0.0f);
  EXPECT_GT(coin->velocity().y, 0.0f);
  harness_.Step(3);
  EXPECT_LT(coin->velocity().x, early);
}

TEST_F(InvisibleCoinWallTest, TheLeftWallPushesTheOtherWay) {
  wall_->sideOfRoom = "left";
  engine::Rigidbody2D* coin = LooseBody("Coin", {-0.5f, 0.0f});
  harness_.Step(3);
  EXPECT_GT(coin->velocity().x, 0.0f);
}

// A coin's pick-up trigger or a key's trigger moves the body it belongs to.
TEST_F(InvisibleCoinWallTest, APickUpTriggerPushesItsCoinAndAKeyTriggerItsKey) {
  engine::Rigidbody2D* coin = LooseBody("Coin", {20.0f, 0.0f});
  engine::Collider2D* pickup = ChildTrigger(*coin);
  pickup->gameObject()->AddComponent<game::CoinTriggerHandler>();
  engine::Rigidbody2D* key = LooseBody("Key", {40.0f, 0.0f});
  key->gameObject()->SetTag(game::tags::kSmallKey);
  engine::Collider2D* keyTrigger = ChildTrigger(*key);
  engine::Rigidbody2D* other = LooseBody("Crate", {60.0f, 0.0f});
  engine::Collider2D* otherTrigger = ChildTrigger(*other);

  wall_->PushCoin(*pickup);
  wall_->PushCoin(*keyTrigger);
  wall_->PushCoin(*otherTrigger);
  // Far enough that the next fixed step comes.
  harness_.Step(2);
  EXPECT_LT(coin->velocity().x, 0.0f);
  EXPECT_LT(key->velocity().x, 0.0f);
  // Any other child collider has no body of its own, so nothing moves.
  EXPECT_FLOAT_EQ(other->velocity().x, 0.0f);
}

}  // namespace
