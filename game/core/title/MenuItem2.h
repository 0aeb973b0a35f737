#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker left on old title-menu objects; it does nothing.
class MenuItem2 : public engine::Behaviour {
  ENGINE_COMPONENT(MenuItem2)
};

}  // namespace game
