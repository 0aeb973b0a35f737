#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Shadow;

// Gives a sprite a random depth among its neighbours: what is drawn in front sits a little
// lower on the floor, its shadow with it.
class LayerVerticalOffset : public engine::Behaviour {
  ENGINE_COMPONENT(LayerVerticalOffset)

 public:
  engine::Ref<Shadow> shadow;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Start() override;
};

}  // namespace game
