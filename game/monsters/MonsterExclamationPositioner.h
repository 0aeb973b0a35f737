#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps an exclamation mark over its monster, and removes the mark once the monster is gone.
class MonsterExclamationPositioner : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterExclamationPositioner)

 public:
  void LateUpdate() override;
};

}  // namespace game
