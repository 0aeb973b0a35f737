#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LevelCreator;

// A developer text: how many decals of the current room are on screen.
class DecalCounter : public engine::Behaviour {
  ENGINE_COMPONENT(DecalCounter)

 public:
  engine::Ref<LevelCreator> levelCreator;

  void Update() override;
};

}  // namespace game
