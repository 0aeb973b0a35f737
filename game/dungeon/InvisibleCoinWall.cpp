#include "game/dungeon/InvisibleCoinWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/progression/CoinTriggerHandler.h"

namespace game {
namespace {

// The push back into the room from a wall at the room's right-hand passage; mirrored on the
// left.
constexpr engine::Vector2 kPushFromRight{-6.0f, 2.0f};

}  // namespace

void InvisibleCoinWall::OnTriggerEnter2D(engine::Collider2D& other) {
  PushCoin(other);
}

void InvisibleCoinWall::OnTriggerStay2D(engine::Collider2D& other) {
  PushCoin(other);
}

void InvisibleCoinWall::PushCoin(engine::Collider2D& other) {
  engine::GameObject* body = other.gameObject();
  engine::Transform* parent = body->transform()->parent();
  // A coin's pick-up trigger and a key's trigger sit on a child of the body that moves.
  if (parent && (body->GetComponent<CoinTriggerHandler>() ||
                 parent->gameObject()->CompareTag(tags::kSmallKey))) {
    body = parent->gameObject();
  }
  auto* rigidbody = body->GetComponent<engine::Rigidbody2D>();
  if (!rigidbody) return;
  const engine::Vector2 push =
      sideOfRoom == "right" ? kPushFromRight : engine::Vector2{-kPushFromRight.x, kPushFromRight.y};
  rigidbody->AddForce(push, engine::ForceMode2D::Force);
}

}  // namespace game
