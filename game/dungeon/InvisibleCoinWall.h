#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Collider2D;
}

namespace game {

// A trigger at a passage mouth that pushes loose coins and keys back into the room.
class InvisibleCoinWall : public engine::Behaviour {
  ENGINE_COMPONENT(InvisibleCoinWall)

 public:
  // "right" or "left": the side of the room the passage leaves from.
  std::string sideOfRoom;

  // Pushes a loose coin or key that touches the wall back into the room.
  void PushCoin(engine::Collider2D& other);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game
