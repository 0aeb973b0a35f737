#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Shows a coin's sparkles only while its sprite is on screen.
class CoinVisibilityHelper : public engine::Behaviour {
  ENGINE_COMPONENT(CoinVisibilityHelper)

 public:
  engine::Ref<engine::ParticleSystem> sparkles;

  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void ShowSparkles(bool show);
};

}  // namespace game
