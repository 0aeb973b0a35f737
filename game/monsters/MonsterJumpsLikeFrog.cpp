/*
 * Pushes the body forward and up at a fixed interval: Start makes the first hop, and each Jump
 * books the next by name.
 */
#include "game/monsters/MonsterJumpsLikeFrog.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void MonsterJumpsLikeFrog::Start() {
  Jump();
}

void MonsterJumpsLikeFrog::Jump() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    const float side = transform()->localScale().x >= 0.0f ? 1.0f : -1.0f;
    // Only x follows the facing: a force of {3, 5} becomes {-3, 5} under a negative scale.
    body->AddForce({force.x * side, force.y});
  }
  // The next hop is booked even without a Rigidbody2D, so one added later is picked up.
  Invoke("Jump", kHopSeconds);
}

const engine::MethodTable& MonsterJumpsLikeFrog::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Jump", &MonsterJumpsLikeFrog::Jump)});
  return t;
}

}  // namespace game
