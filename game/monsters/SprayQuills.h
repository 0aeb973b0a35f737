#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The prototype quill spray; it has no behaviour.
class SprayQuills : public engine::Behaviour {
  ENGINE_COMPONENT(SprayQuills)
};

}  // namespace game
