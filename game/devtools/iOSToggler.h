#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the iOS build uses; this build takes them out of the scene.
class iOSToggler : public engine::Behaviour {
  ENGINE_COMPONENT(iOSToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
