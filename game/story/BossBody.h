#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class Boss;

// The damage entry on every collider of a boss (tag "BossBody", layer 30). Each boss kind
// answers a hit on its body in its own way.
class BossBody : public engine::Behaviour {
  ENGINE_COMPONENT(BossBody)

 public:
  engine::Ref<Boss> boss;

  // Takes the hit off the owning boss's health, never below 0.
  virtual void DealDamageAndStuff(int amount, engine::Vector3 hitPosition, bool flinch,
                                  bool isCrit);
};

}  // namespace game
