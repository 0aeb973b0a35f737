#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the Wii U build uses; this build takes them out of the scene.
class WiiUToggler : public engine::Behaviour {
  ENGINE_COMPONENT(WiiUToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
