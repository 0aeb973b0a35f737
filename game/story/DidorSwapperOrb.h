#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Didor;
class Hero;

// Didor's swapper orb: it waits on Didor's body for a moment (the player's warning), then
// homes in on its hero and, on arrival, makes him equip a random weapon of his own. It
// cannot miss; it goes with its room.
class DidorSwapperOrb : public engine::Behaviour {
  ENGINE_COMPONENT(DidorSwapperOrb)

 public:
  static constexpr float kSpeed = 6.0f;
  static constexpr float kArrivalDistance = 0.4f;
  static constexpr float kBurstStep = 0.1f;
  static constexpr int kLaterBursts = 4;

  engine::Ref<Hero> hero;
  engine::Ref<engine::AudioSource> beginMovingSound;
  std::shared_ptr<const engine::AudioClip> contactClip;
  engine::Ref<Didor> didor;
  engine::Color floatingTextColor = engine::Color::white();

  void Init(Hero* newHero);
  // Called by name: lets go of the body and starts homing.
  void BeginMoving();

  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Arrive();
  bool moving_ = false;
};

}  // namespace game
