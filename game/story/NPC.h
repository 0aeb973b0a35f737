#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// A character of the town or the dungeon that a hero can talk to.
class NPC : public engine::Behaviour {
  ENGINE_COMPONENT(NPC)

 public:
  // The English name; the prompt shows its translation.
  std::string npcName;
};

}  // namespace game
