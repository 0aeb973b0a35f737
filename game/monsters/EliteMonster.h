#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// An older elite decoration: a glow and glowing eyes.
class EliteMonster : public engine::Behaviour {
  ENGINE_COMPONENT(EliteMonster)

 public:
  engine::Ref<engine::SpriteRenderer> glow;
  std::vector<engine::Ref<engine::SpriteRenderer>> eyes;

  void Init(Hero* hero);
};

}  // namespace game
