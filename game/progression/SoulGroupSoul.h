#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// One soul of a soul group; the group puts it back at its place inside the group every frame.
class SoulGroupSoul : public engine::Behaviour {
  ENGINE_COMPONENT(SoulGroupSoul)

 public:
  engine::Vector3 origLocalPosition;

  void Start() override;
};

}  // namespace game
