#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Tags.h"

namespace game {

class Hero;
class MobileButtonArea;
class MobileMovementArea;

// Watches the single hero's input every frame and switches it between the touch screen, a
// gamepad and a keyboard, whichever gave the latest input. A touch anywhere switches to touch
// at once; an action on a pad with a right bumper switches to the pad; where the device has a
// touch screen, a keyboard takes over only with Space. On phones and tablets the touch
// controls start switched on; on a desktop they switch on with the first touch.
class MobileInputTypeHandler : public engine::Behaviour {
  ENGINE_COMPONENT(MobileInputTypeHandler)

 public:
  static constexpr const char* kTag = tags::kMobileInputTypeHandler;

  engine::Ref<Hero> hero;
  engine::Ref<MobileButtonArea> originalMobileButtonArea;
  engine::Ref<MobileMovementArea> originalMobileMovementArea;
  // The root of the touch HUD.
  engine::Ref<engine::GameObject> mobileStuffContainer;
  engine::Ref<engine::GameObject> mobilePauseIcon;

  // The handler of the scene, found by its tag; none when there is none.
  static MobileInputTypeHandler* Find();

  void ActivateTouchScreen();
  void ActivateController();
  void ActivateKeyboard();

  // Before the touch buttons, which must see the hero's areas attached in a touch frame.
  int ExecutionOrder() const override { return -3; }
  void Start() override;
  void Update() override;

 private:
  void Attach();
  void Detach();
  // Controls shared by the switches to a pad and to a keyboard.
  void LeaveTouch();
  // Switched on by a phone marker or by the first touch on a desktop.
  bool live_ = false;
};

}  // namespace game
