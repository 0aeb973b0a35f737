#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/InteractiveObject.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class LevelCreator;
class WaypointManager;

// A teleport pad: the home town's pad and the pad a hero touched last carry the party between
// their rooms.
class Waypoint : public InteractiveObject {
  ENGINE_COMPONENT(Waypoint)

 public:
  // Seconds of the swirl before the black fade.
  static constexpr float swirlDuration = 1.3f;

  // The pad's swirl pattern.
  engine::Ref<engine::GameObject> pattern;
  engine::Ref<WaypointManager> waypointManager;
  engine::Ref<LevelCreator> levelCreator;
  // Cell where arriving heroes are placed.
  engine::Vector2 heroSpawnVector;
  engine::Ref<engine::AudioSource> arrivalSound;
  engine::Ref<engine::AudioSource> departureSound;

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  // A hero touching a pad that is not yet linked makes it the far end of the pair.
  void ProcessTrigger(engine::Collider2D& other);
};

}  // namespace game
