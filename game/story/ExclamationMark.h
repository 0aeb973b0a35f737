#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/story/TalkingPoint.h"

namespace game {

// Bobs over a character who has something important to say, following the speaker.
class ExclamationMark : public engine::Behaviour {
  ENGINE_COMPONENT(ExclamationMark)

 public:
  static constexpr float kBobSeconds = 1.5f;
  static constexpr float kBobHeight = 0.12f;
  // The lowest point of the bob over the talking point.
  static constexpr float kHeight = 0.2f;

  SmoothStepHelper ssh;
  float yDistance = 0.0f;
  float yStart = 0.0f;
  float yEnd = 0.0f;
  bool isMovingUp = false;
  engine::Ref<TalkingPoint> talkingPoint;

  void OnEnable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // Starts the next half of the bob.
  void ChangeDirection();
};

}  // namespace game
