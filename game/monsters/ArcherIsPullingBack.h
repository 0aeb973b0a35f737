#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Archer;

// While on: the arrow on the bow is drawn back over 0.75 s, the tell that a shot is coming.
class ArcherIsPullingBack : public engine::Behaviour {
  ENGINE_COMPONENT(ArcherIsPullingBack)

 public:
  static constexpr float kSeconds = 0.75f;
  // The drawn arrow's local x at full draw.
  static constexpr float kDrawnX = 2.5f;

  SmoothStepHelper ssh;
  engine::Ref<Archer> archer;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
