#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class OldMan1;

// The soul in the old man's door. A hero who brings a cluster of souls to it opens the door:
// the soul bursts, the door rises and the old man calls out. The cluster stays with the hero,
// for the statue behind the door.
class SoulDoorSoul : public engine::Behaviour {
  ENGINE_COMPONENT(SoulDoorSoul)

 public:
  engine::Ref<OldMan1> oldMan;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // Also a hero whose souls gather while he stands at the door.
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  void OpenForHeroOf(engine::Collider2D& other);
};

}  // namespace game
