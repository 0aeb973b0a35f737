#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FlailKnight;

// The spiked ball at the end of a flail knight's chain; tagged "FlailKnightBall".
class FlailKnightBall : public engine::Behaviour {
  ENGINE_COMPONENT(FlailKnightBall)

 public:
  engine::Ref<FlailKnight> flailKnight;
};

}  // namespace game
