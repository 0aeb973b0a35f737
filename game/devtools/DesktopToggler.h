#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the desktop builds use; this build takes them out of the scene.
class DesktopToggler : public engine::Behaviour {
  ENGINE_COMPONENT(DesktopToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
