#pragma once

#include "game/monsters/MonsterKind.h"

namespace game {

// The prototype dwarf; it has no behaviour.
class Dwarf : public MonsterKind {
  ENGINE_COMPONENT(Dwarf)
};

}  // namespace game
