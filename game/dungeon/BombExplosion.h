#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

namespace game {

// The flash of a bomb's blast: it bangs once and is gone.
class BombExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(BombExplosion)

 public:
  static constexpr float kLifeSeconds = 0.4f;

  std::shared_ptr<const engine::AudioClip> explosionSound;

  void OnEnable() override;
  const engine::MethodTable& Methods() const override;
  // Called by name.
  void DestroyExplosion();

 private:
  bool hasBeenEnabled_ = false;
};

}  // namespace game
