#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the Fire TV build uses; this build takes them out of the scene.
class FireTVToggler : public engine::Behaviour {
  ENGINE_COMPONENT(FireTVToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
