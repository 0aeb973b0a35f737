#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;

// One drink's heal: n points, one at a time as the smooth-stepped progress passes each of n
// even steps, so at most one point a frame; a combat-log line when the last is given.
class HealthPotionEffect : public engine::Behaviour {
  ENGINE_COMPONENT(HealthPotionEffect)

 public:
  static constexpr int maxEmissionRate = 35;
  static constexpr float kMinHealShare = 0.33f;
  static constexpr float kMinSeconds = 2.75f;
  static constexpr float kMaxSeconds = 3.0f;

  engine::Ref<Hero> hero;
  int32_t healthPointsToGive = 0;
  SmoothStepHelper ssh;
  float fraction = 0.0f;
  // The progress thresholds still to pass, rising.
  std::vector<float> percentageSteps;

  // Starts the heal for hero.
  void Init();
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void WriteLogLine() const;
};

}  // namespace game
