#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class FlailKnight;
class FlailKnightBall;

// The flail of a flail knight: the chain links from the hand to the ball.
class FlailKnightBallSpinner : public engine::Behaviour {
  ENGINE_COMPONENT(FlailKnightBallSpinner)

 public:
  engine::Ref<FlailKnight> knight;
  engine::Ref<FlailKnightBall> ball;
  // The running swing; a stun holds it for the length of the stun.
  SmoothStepHelper ssh;
  // Tagged "FlailKnightLink", from the hand out.
  std::vector<engine::Ref<engine::GameObject>> links;
};

}  // namespace game
