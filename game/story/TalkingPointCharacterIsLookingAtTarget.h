#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/TalkingPoint.h"

namespace game {

// Turns a speaker toward whom he speaks to while his line shows.
class TalkingPointCharacterIsLookingAtTarget : public engine::Behaviour {
  ENGINE_COMPONENT(TalkingPointCharacterIsLookingAtTarget)

 public:
  engine::Ref<TalkingPoint> talkingPoint;

  void Update() override;
};

}  // namespace game
