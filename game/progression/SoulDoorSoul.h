#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class OldMan1;

// A soul tied to the old man; nothing in the game uses it.
class SoulDoorSoul : public engine::Behaviour {
  ENGINE_COMPONENT(SoulDoorSoul)

 public:
  engine::Ref<OldMan1> oldMan;
};

}  // namespace game
