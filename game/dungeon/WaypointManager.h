#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LevelCreatorRoom;
class Waypoint;

// The run's pair of linked teleport pads: the home town's pad A and the pad touched last, B.
class WaypointManager : public engine::Behaviour {
  ENGINE_COMPONENT(WaypointManager)

 public:
  engine::Ref<Waypoint> waypointA;
  engine::Ref<LevelCreatorRoom> roomA;
  engine::Ref<Waypoint> waypointB;
  engine::Ref<LevelCreatorRoom> roomB;
};

}  // namespace game
