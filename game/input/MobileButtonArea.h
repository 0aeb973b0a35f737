#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The touch buttons of a hero playing on a touch screen.
class MobileButtonArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileButtonArea)
};

}  // namespace game
