#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The acid's surface: a strip of tiles that seems to flow forever. The end tiles grow and shrink
// as the strip moves, and every 3 units it jumps back to its start.
class HydraWaterContainer : public engine::Behaviour {
  ENGINE_COMPONENT(HydraWaterContainer)

 public:
  static constexpr float kWrapDistance = 3.0f;
  static constexpr float kTileScale = 0.75f;

  float speed = 1.0f;
  // Left to right; at least two.
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  float spriteOrigScale = kTileScale;
  engine::Vector3 origPosition;

  void Start() override;
  void Update() override;
};

}  // namespace game
