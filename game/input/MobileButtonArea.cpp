#include "game/input/MobileButtonArea.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace game {

bool MobileButtonArea::AnyTouchDown() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  }
  return false;
}

}  // namespace game
