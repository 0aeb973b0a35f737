#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class ElevatorButtonPanel;
class ElevatorDoor;

// The elevator car of a shaft room: its panel, its doors and its effects.
class Elevator : public engine::Behaviour {
  ENGINE_COMPONENT(Elevator)

 public:
  engine::Ref<ElevatorButtonPanel> buttonPanel;
  // The car is at its upper end.
  bool isUp = true;
  engine::Ref<engine::ParticleSystem> sparksTop;
  engine::Ref<engine::ParticleSystem> sparksBottom;
  engine::Ref<engine::AudioSource> movingSound;
  engine::Ref<engine::AudioSource> startSound;
  engine::Ref<engine::AudioSource> endSound;
  engine::Ref<ElevatorDoor> topDoor;
  engine::Ref<ElevatorDoor> bottomDoor;
};

}  // namespace game
