#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A developer's meter: P starts a five-second count of the frames on which a key went down,
// and the average rate is logged at the end.
class InputTester : public engine::Behaviour {
  ENGINE_COMPONENT(InputTester)

 public:
  static constexpr float kSeconds = 5.0f;

  bool running = false;
  float startTime = 0.0f;
  float endTime = 0.0f;
  int keyPresses = 0;

  void Update() override;
};

}  // namespace game
