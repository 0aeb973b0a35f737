#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The root of the objects only the Xbox One build uses; this build takes them out of the scene.
class XboxOneToggler : public engine::Behaviour {
  ENGINE_COMPONENT(XboxOneToggler)

 public:
  void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace game
