#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The saw on a zaerie's back: it only spins, while it is on screen.
class ZaerieBackSaw : public engine::Behaviour {
  ENGINE_COMPONENT(ZaerieBackSaw)

 public:
  engine::Ref<engine::SpriteRenderer> sr;
  // Degrees per second.
  float spinSpeed = 720.0f;

  void Update() override;
};

}  // namespace game
