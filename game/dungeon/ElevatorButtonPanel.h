#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Elevator;
class Hero;

// The button panel in the elevator car. Pressing it closes the door at the car's end, pulls
// the whole party into the car and, after a short wait, carries it 54 units down the shaft
// (or back up), where the other door opens. The panel cannot be pressed during a trip.
class ElevatorButtonPanel : public engine::Behaviour {
  ENGINE_COMPONENT(ElevatorButtonPanel)

 public:
  static constexpr float kTravel = 54.0f;
  static constexpr float kStartSoundDelay = 0.5f;
  static constexpr float kStartDelay = 1.1f;
  static constexpr float kTripSeconds = 2.5f;
  static constexpr float kTripRumble = 0.2f;
  static constexpr int kArrivalSparks = 100;
  static constexpr const char* kLineColor = "#ebebc6";

  // The hero who pushed the button last.
  engine::Ref<Hero> hero;
  engine::Ref<Elevator> elevator;
  SmoothStepHelper ssh;
  // The car's upper and lower ends.
  engine::Vector3 elevatorOrigPosition;
  engine::Vector3 elevatorTargetPosition;
  engine::Ref<engine::SpriteRenderer> glow;
  // The interaction area, off during a trip.
  engine::Ref<engine::BoxCollider2D> panelCollider;

  void Activate(Hero* byHero);
  // Called by name.
  void PlayStartMovingSound();
  void StartMoving();
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // The car's ends are taken where it stands before its first trip.
  void TakeEndsIfNeeded();
  bool hasEnds_ = false;
};

}  // namespace game
