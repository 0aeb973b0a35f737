#pragma once

#include "engine/core/Behaviour.h"
#include "game/progression/Punishments.h"

namespace game {

// The home town character who hands out the run's punishments.
class Punisher : public engine::Behaviour {
  ENGINE_COMPONENT(Punisher)

 public:
  Punishments finalPunishments;
};

}  // namespace game
