#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The root of the objects only the Android build uses; they stay.
class AndroidToggler : public engine::Behaviour {
  ENGINE_COMPONENT(AndroidToggler)
};

}  // namespace game
