#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Hero;

// The trigger child of a locked block: a hero holding a small key opens the block here. The
// key turns in the lock, then the block rises out of the way and stays up.
class LockedBlockTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(LockedBlockTrigger)

 public:
  // How far an opened block rises out of the way.
  static constexpr float kOpenRise = 2.66f;
  static constexpr int kKeySparksCount = 30;
  static constexpr float kOldManDoorSeconds = 2.0f;
  // The key's scale at the end of its flight into the lock.
  static constexpr float kKeyFlightScaleY = 1.176471f;
  static constexpr float kKeyFlightScaleXStart = 1.176471f;
  static constexpr float kKeyFlightScaleXEnd = 0.95f;

  // The area in front of the block; hidden once the block is unlocked.
  engine::Ref<engine::GameObject> prohibitedArea;
  float duration0 = 0.0f;
  float duration1 = 0.0f;
  float duration2 = 0.0f;
  float duration3 = 0.0f;
  SmoothStepHelper ssh;
  // The block's position when opening starts.
  engine::Vector3 origPosition;
  engine::Ref<engine::GameObject> key;
  engine::Ref<engine::GameObject> keyCover;
  engine::Ref<engine::ParticleSystem> sparks;
  engine::Ref<engine::ParticleSystem> keySparks;
  // 1: key flight, 2: key turning, 3: block rising.
  int phase = 0;
  engine::Ref<Hero> hero;
  engine::Vector3 heroOrigPosition;
  engine::Vector3 keyOrigPosition;
  engine::Vector3 keyOrigLocalPosition;
  bool keySparksHaveEmitted = false;
  engine::Ref<engine::AudioSource> openingSound;
  engine::Ref<engine::AudioSource> keyUnlockingSound;
  engine::Ref<engine::AudioSource> keyGoingIntoDoorSound;
  engine::Ref<engine::AudioSource> keyAboutToOpenDoorSound;

  bool isUnlocked = false;

  // Opens the block with a key; the caller has taken the key.
  void Unlock(Hero* newHero);
  // Opens the old man's soul door, which takes no key.
  void MoveDoorUpForOldMan();
  void EmitKeySparks();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // Runs the phases that are due now; phases of no length pass at once.
  void Advance();
  void StartRising(float seconds);
  engine::Transform* Block();
};

}  // namespace game
