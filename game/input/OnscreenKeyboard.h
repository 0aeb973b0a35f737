#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "engine/math/Color.h"

namespace game {

class LocalCoopSetup;
class OnscreenKeyboardKey;

// A grid of keys a gamepad player types a name with: the stick or d-pad moves the highlight,
// the bottom face button presses the key. It writes into the set-up's name box.
class OnscreenKeyboard : public engine::Behaviour {
  ENGINE_COMPONENT(OnscreenKeyboard)

 public:
  static constexpr float kStickThreshold = 0.5f;

  engine::Ref<LocalCoopSetup> localCoopSetup;
  std::vector<engine::Ref<OnscreenKeyboardKey>> keys;
  // The highlighted key; the one set here is highlighted first.
  engine::Ref<OnscreenKeyboardKey> currentKey;
  engine::Ref<engine::InputDevice> currentInputDevice;
  engine::Color inactiveKeyColor{0.25f, 0.25f, 0.3f, 0.9f};
  engine::Color activeKeyColor{0.95f, 0.75f, 0.3f, 1.0f};
  // Shared by every key; copied from the two fields above when the keyboard wakes.
  static engine::Color InactiveKeyColor;
  static engine::Color ActiveKeyColor;
  bool useAnyInputDevice = false;
  bool capslockIsPressed = false;

  void ActivateKey(OnscreenKeyboardKey* key);
  void ToggleCapslock();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Press(OnscreenKeyboardKey& key);
  bool started_ = false;
};

}  // namespace game
