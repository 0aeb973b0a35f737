#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collision2D;
}

namespace game {

class Coin;

// Plays a coin's own click when it hits a block, then removes itself; the coin adds a fresh
// one 0.3 s later, so a bouncing coin clicks at most once per 0.3 s.
class CoinCollisionHandler : public engine::Behaviour {
  ENGINE_COMPONENT(CoinCollisionHandler)

 public:
  engine::Ref<Coin> coin;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
