#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A speaker's mouth point: speech hangs over it.
class TalkingPoint : public engine::Behaviour {
  ENGINE_COMPONENT(TalkingPoint)
};

}  // namespace game
