#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Kept so that old template data loads: a sword of the old item design. Nothing in play
// calls it.
class Sword : public engine::Behaviour {
  ENGINE_COMPONENT(Sword)

 public:
  // The blade's tip.
  engine::Ref<engine::GameObject> tip;
};

}  // namespace game
