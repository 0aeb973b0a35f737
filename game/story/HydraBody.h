#pragma once

#include "game/story/BossBody.h"

namespace game {

// The body on every neck segment and on the head of a hydra.
class HydraBody : public BossBody {
  ENGINE_COMPONENT(HydraBody)
};

}  // namespace game
