#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the desktop store build uses; this build takes them out of the
// scene.
class SteamToggler : public engine::Behaviour {
  ENGINE_COMPONENT(SteamToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
