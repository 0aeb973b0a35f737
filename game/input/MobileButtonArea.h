#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The touch buttons of a hero playing on a touch screen. The flags are this frame's state of
// each button: pressed this frame (…Down), held, or released this frame (…Up).
class MobileButtonArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileButtonArea)

 public:
  bool pauseDown = false;
  bool triangleUp_Down = false;
  bool triangleDown_Down = false;
  bool confirmDown = false;
  bool escapeDown = false;
  bool jumpDown = false;
  bool attackDown = false;
  bool nextItemDown = false;
  bool shieldDown = false;
  bool interactDown = false;
  bool showInventoryDown = false;
  bool wheelDown = false;

  bool triangleUp = false;
  bool triangleDown = false;
  bool confirm = false;
  bool escape = false;
  bool attack = false;
  bool shield = false;
  bool wheel = false;
  bool interact = false;

  bool attackUp = false;
  bool shieldUp = false;

  // Any touch that began this frame, anywhere on the screen.
  static bool AnyTouchDown();

  // True when the screen is at least 0.7 as high as it is wide; read by the camera.
  bool screenIsFourThree = false;
};

}  // namespace game
