#pragma once

#include "engine/core/Ref.h"
#include "game/story/BossBody.h"
#include "game/story/HydraBodyPart.h"

namespace game {

// The body on every neck segment and on the head of a hydra. Each segment turns toward the
// one above it, so the neck bends as the head sways.
class HydraBody : public BossBody {
  ENGINE_COMPONENT(HydraBody)

 public:
  static constexpr int kBloodParticles = 10;
  static constexpr int kCritBloodParticles = 20;
  // Seconds a hydra other than the lowest-numbered living one waits between recoils.
  static constexpr float kFlinchCooldown = 2.0f;

  engine::Ref<HydraBody> bodyAbove;
  HydraBodyPart part = HydraBodyPart::Body;

  void Update() override;
  void DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                          bool isCrit) override;
  void DealDamage(int amount, bool flinch);

  void DumpFields(engine::Fields& fields) const override;

 private:
  // Whether a head hit makes the head recoil: the lowest-numbered living hydra always does,
  // the others at most once per cooldown.
  bool HeadShouldFlinch() const;
};

}  // namespace game
