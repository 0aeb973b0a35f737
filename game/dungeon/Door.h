#pragma once

#include "engine/core/Ref.h"
#include "game/core/InteractiveObject.h"

namespace game {

class LevelCreatorRoom;

// An old door record between two rooms; nothing reads it any more.
class Door : public InteractiveObject {
  ENGINE_COMPONENT(Door)

 public:
  engine::Ref<Door> sisterDoor;
  engine::Ref<LevelCreatorRoom> roomToCreate;
};

}  // namespace game
