#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LevelCreatorRoom;

// A hand-made run of rooms, queued whole.
class LevelCreatorRoomSequence : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreatorRoomSequence)

 public:
  // Room definitions in play order.
  std::vector<engine::Ref<LevelCreatorRoom>> rooms;
};

}  // namespace game
