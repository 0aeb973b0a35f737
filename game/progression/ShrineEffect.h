#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"
#include "game/progression/ShrineStoneType.h"

namespace game {

// One running boon of the shrines, on its own object under the effects manager. It sets its
// kind's flag and shows its visuals on every hero while it runs, on game time, and undoes both
// at the first physics step after its end.
class ShrineEffect : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineEffect)

 public:
  static constexpr float kDuration = 60.0f;
  // An unknown kind lives this long, doing nothing.
  static constexpr float kUnknownKindDuration = 1.0f;

  ShrineStoneType stoneType = ShrineStoneType::Null;
  // The effect's timer on game time.
  SmoothStepHelper ssh;

  void Init(ShrineStoneType newStoneType);

  void FixedUpdate() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
