#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FireMage;

// On the fire mage's body sprite: resets the mage when it comes into view.
class FireMageBody : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageBody)

 public:
  engine::Ref<FireMage> fireMage;

  void OnBecameVisible() override;
};

}  // namespace game
