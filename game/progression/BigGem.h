#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelCreator;

// A large gem set in a room as decoration. Each gem of a run takes a colour no other gem has
// taken from the run's pool.
class BigGem : public engine::Behaviour {
  ENGINE_COMPONENT(BigGem)

 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SpriteRenderer> glow;
  engine::Ref<LevelCreator> levelCreator;

  // Sets the gem into a holder, a little above its middle and smaller.
  void PlaceIntoHolder(engine::GameObject* holder);

  void Start() override;
};

}  // namespace game
