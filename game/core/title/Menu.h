#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker left on old title-menu objects; it does nothing.
class Menu : public engine::Behaviour {
  ENGINE_COMPONENT(Menu)
};

}  // namespace game
