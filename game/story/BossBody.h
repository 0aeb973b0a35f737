#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class Boss;
class BossBodyOnFire;

// The damage entry on every hittable collider of a boss (tag "BossBody", layer 30): weapons
// call DealDamageAndStuff on the part they hit, and never touch the boss itself.
class BossBody : public engine::Behaviour {
  ENGINE_COMPONENT(BossBody)

 public:
  static constexpr int kHitSparks = 30;

  engine::Ref<Boss> boss;
  // A part without one is not touched by the flamethrower at all.
  engine::Ref<BossBodyOnFire> onFire;

  // `amount` is final (crits and boons applied); `positionHit` is where the effect shows.
  // This is the shared step (effect, flash, health, death, halfway globe, damage number); a
  // boss kind overrides it with its own effects and order.
  virtual void DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                                  bool isCrit);

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
