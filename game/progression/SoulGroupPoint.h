#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// The point behind the hero that his soul groups follow; it stays on the same side of him
// whichever way he faces.
class SoulGroupPoint : public engine::Behaviour {
  ENGINE_COMPONENT(SoulGroupPoint)

 public:
  engine::Ref<Hero> hero;
  engine::Vector3 origLocalPos;
  // Played when a group leaves for a statue.
  engine::Ref<engine::AudioSource> goingToDoorSound;

  void Start() override;
  void Update() override;
};

}  // namespace game
