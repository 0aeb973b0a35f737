#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// One of the laxative errand's story scenes.
class GiveLaxativeToBiggunsCC : public engine::Behaviour {
  ENGINE_COMPONENT(GiveLaxativeToBiggunsCC)
};

}  // namespace game
