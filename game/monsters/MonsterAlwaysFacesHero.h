#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps a monster turned toward its hero; switched off when the monster falls dead.
class MonsterAlwaysFacesHero : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterAlwaysFacesHero)
};

}  // namespace game
