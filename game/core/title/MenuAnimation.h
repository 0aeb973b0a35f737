#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker left on old title-menu objects; it does nothing.
class MenuAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(MenuAnimation)
};

}  // namespace game
