#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputDevice.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
}

namespace engine::testing {

// A gamepad a test plugs in: a name and the controls it has (a pad without Action1, one with
// View but no Back ...). Presses and axis values take effect at the start of the next frame,
// like a real pad's.
class VirtualPad {
 public:
  // Attaches at once; with no controls given the pad has the standard layout.
  explicit VirtualPad(Engine& engine, std::string name = "Virtual Pad",
                      std::vector<InputControlType> controls = {});

  // Null once detached.
  InputDevice* device() const { return device_.get(); }
  bool attached() const { return device_.get() != nullptr; }

  void Press(InputControlType control);
  void Release(InputControlType control);
  // An axis (-1..1), a trigger or a button's pressure (0..1); any value is passed through.
  void SetValue(InputControlType control, float value);
  void SetLeftStick(Vector2 value);
  void SetRightStick(Vector2 value);
  void Detach();
  // The pad's rumble intensity as last set by the game.
  float vibration() const;

 private:
  Engine& engine_;
  Ref<InputDevice> device_;
};

}  // namespace engine::testing
