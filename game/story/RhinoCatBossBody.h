#pragma once

#include "game/story/BossBody.h"

namespace game {

class RhinoCatBoss;

// The damage entry on Ve Zavizaz's body: blood or sparks, the flash, the number, the halfway
// globe, the tier of bloodied sprites and a squeal at every hit. The cat never flinches.
class RhinoCatBossBody : public BossBody {
  ENGINE_COMPONENT(RhinoCatBossBody)

 public:
  static constexpr int kBloodParticles = 7;
  static constexpr int kCritBloodParticles = 14;
  static constexpr int kFamilyFriendlySparks = 45;

  void DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                          bool isCrit) override;
  void DealDamage(int amount, bool flinch);

 private:
  RhinoCatBoss* Cat() const;
};

}  // namespace game
