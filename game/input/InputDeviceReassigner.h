#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputDevice;
class ScreenText;
}  // namespace engine

namespace game {

class GameInfo;
class Hero;
class LocalCoopSetupJoystickKeycodes;

// The "press any button on the controller you want to use" prompt. While it waits the game
// stands still; a pad's button gives that pad to the player, Space gives the player the
// keyboard and Escape leaves everything as it was.
class InputDeviceReassigner : public engine::Behaviour {
  ENGINE_COMPONENT(InputDeviceReassigner)

 public:
  // The left stick's directions count from half way on a pad that is picked here.
  static constexpr float kStickThreshold = 0.5f;

  // The player being reassigned.
  engine::Ref<Hero> hero;
  engine::Ref<engine::ScreenText> text;

  // Shows the prompt for the player at `heroIndex` (from 0) and stops the game.
  void Open(Hero* target, int heroIndex);

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // The scene's record and the kept set-up record get the same device and type.
  void Assign(engine::InputDevice* device);
  void Close();
};

}  // namespace game
