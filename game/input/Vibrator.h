#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class InputDevice;
}

namespace game {

class Hero;

// Rumble of one hero's gamepad: requests are queued with their end times and mixed into one
// motor strength every frame.
class Vibrator : public engine::Behaviour {
  ENGINE_COMPONENT(Vibrator)

 public:
  engine::Ref<Hero> hero;
  // x: intensity, y: the game time at which the request ends.
  std::vector<engine::Vector2> vibrations;
  // The weakest intensity queued.
  float minIntensity = 0.0f;

  // Queues a rumble for this hero; nothing without a pad or with rumble switched off.
  void AddVibration(float intensity, float seconds);

  void Update() override;
  void OnApplicationQuit() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // The pad the last frame's mix went to.
  engine::Ref<engine::InputDevice> drivenDevice_;
};

}  // namespace game
