/*
 * Holds one leg of the sway: its start and end coordinate, its timer and its direction.
 * HydraHeadFlinch disables the movers during a knock and has them pick new values before they
 * resume.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class HydraHead;

// The idle sway of a hydra head along one axis, to alternate sides of its rest point.
class HydraHeadMover : public engine::Behaviour {
  ENGINE_COMPONENT(HydraHeadMover)

 public:
  static constexpr float kXLegMin = 1.25f;
  static constexpr float kXLegMax = 1.75f;
  static constexpr float kYLegMin = 1.0f;
  static constexpr float kYLegMax = 1.5f;
  static constexpr float kXAmountMin = 0.1f;
  static constexpr float kXAmountMax = 1.0f;
  static constexpr float kYAmountMin = 0.1f;
  static constexpr float kYAmountMax = 0.5f;

  bool xAxis = true;
  bool increasing = false;
  float amount = 0.0f;
  SmoothStepHelper ssh;
  engine::Ref<HydraHead> head;
  float startValue = 0.0f;
  float endValue = 0.0f;
  // Leg lengths in seconds, drawn once in Start and kept, while the amount changes with every leg.
  float xDuration = 0.0f;
  float yDuration = 0.0f;
  engine::Vector3 lastPosition;

  void Start() override;
  void Update() override;
  void SetNewValues();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
