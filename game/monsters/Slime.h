#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioClip;
}

namespace game {

// A prototype slime: a hop forward every second while it stands on ground, turning about at
// each new wall it bumps into.
class Slime : public MonsterKind {
  ENGINE_COMPONENT(Slime)

 public:
  static constexpr float kHopSeconds = 1.0f;
  static constexpr float kHopForceX = 200.0f;
  static constexpr float kHopForceY = 30.0f;
  static constexpr float kGroundReach = 0.1f;

  bool needsToTurnAround = false;
  engine::Ref<engine::GameObject> lastWallTouched;
  // Also its hurt sound.
  std::shared_ptr<const engine::AudioClip> deathSound;

  // Called by name.
  void MoveForward();

  void PlayHurtSound(Monster& monster) override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
