#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

enum class HydraJawState {
  Opening = 1,
  Closing = 2,
};

// A hydra's lower jaw; it swings open before a spit and shut after it.
class HydraJaw : public engine::Behaviour {
  ENGINE_COMPONENT(HydraJaw)

 public:
  // Local z rotations in degrees.
  static constexpr float closedZ = 364.259f;
  static constexpr float openedZ = 325.6481f;

  SmoothStepHelper ssh;
  HydraJawState state = HydraJawState::Closing;
  engine::Ref<engine::ParticleSystem> spitSplash;
  engine::Ref<engine::SpriteRenderer> sr;

  void Awake() override;
  void Update() override;
  void OpenJaw(float duration);
  void CloseJaw(float duration);
  bool IsOpening() const { return enabled() && state == HydraJawState::Opening; }
};

}  // namespace game
