#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Hero;

// A sliding door of an elevator shaft: it rises three units to open and drops back to close,
// a quarter second each way. On only while it moves.
class ElevatorDoor : public engine::Behaviour {
  ENGINE_COMPONENT(ElevatorDoor)

 public:
  static constexpr float kMoveSeconds = 0.25f;
  // The closed place is this far above where the door was put, the open place this far above
  // the closed one.
  static constexpr float kClosedRise = 1.0f;
  static constexpr float kOpenRise = 3.0f;
  static constexpr int kSparks = 20;
  static constexpr float kOpenRumble = 0.75f;
  static constexpr float kOpenRumbleSeconds = 0.2f;

  SmoothStepHelper ssh;
  bool isOpening = false;
  bool isOpen = false;
  engine::Vector3 closedPosition;
  engine::Vector3 openPosition;
  engine::Ref<engine::AudioSource> closedSound;
  engine::Ref<engine::AudioSource> openedSound;
  engine::Ref<engine::ParticleSystem> sparksOnClosed;
  engine::Ref<engine::ParticleSystem> sparksOnOpened;
  engine::Ref<Hero> hero;
  // Off for a silent set-up: no sound and no rumble.
  bool playSound = false;

  void InitOpen();
  void InitClosed();
  void Open();
  void Close();
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Place(bool open);
};

}  // namespace game
