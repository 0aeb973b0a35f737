#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The prototype red bandit's spear; it has no behaviour.
class RedBanditSpear : public engine::Behaviour {
  ENGINE_COMPONENT(RedBanditSpear)
};

}  // namespace game
