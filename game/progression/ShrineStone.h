#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// One kind of stone a shrine can show; the stone says which boon the shrine grants.
class ShrineStone : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineStone)
};

}  // namespace game
