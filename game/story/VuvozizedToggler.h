#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps Vuvozized out of the town: the object that would call her hides itself at once.
class VuvozizedToggler : public engine::Behaviour {
  ENGINE_COMPONENT(VuvozizedToggler)

 public:
  void Awake() override;
};

}  // namespace game
