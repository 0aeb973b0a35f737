#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/Weapon2.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// The lady's flag: it lies waving in its room until a hero picks it up and carries it like a
// weapon that cannot attack. Raising the shield or opening the weapon wheel throws it to the
// ground again. Its first pick-up brings the room's slain monsters back.
class FlagBanner : public Weapon2 {
  ENGINE_COMPONENT(FlagBanner)

 public:
  static constexpr float kWaveDegrees = 2.5f;
  static constexpr float kWaveSecondsMin = 1.8f;
  static constexpr float kWaveSecondsMax = 2.2f;
  static constexpr float kReturnSpeechDelay = 0.7f;
  static constexpr float kReturnSpeechVolume = 0.1f;
  static constexpr float kScale = 0.5f;
  // Poses, degrees around the view axis.
  static constexpr float kRightArmAngle = 90.0f;
  static constexpr float kLeftArmAngle = 150.6191f;
  static constexpr float kFlagAngle = -90.0f;
  // The throw of a dropped flag: sideways toward the hero's facing, and up.
  static constexpr float kThrowXMin = 100.0f;
  static constexpr float kThrowXMax = 200.0f;
  static constexpr float kThrowYMin = 50.0f;
  static constexpr float kThrowYMax = 150.0f;
  static constexpr int kSmokeMin = 35;
  static constexpr int kSmokeMaxExclusive = 46;

  engine::Ref<engine::SpriteRenderer> flagSpriteRenderer;
  // One leg of the wave.
  SmoothStepHelper ssh;
  engine::Quaternion qA;
  engine::Quaternion qB;
  engine::Ref<Hero> hero;
  // The trigger through which a hero picks the flag up; tagged "FlagBanner".
  engine::Ref<engine::BoxCollider2D> interactionTrigger;
  bool hasBeenPickedUpBefore = false;
  std::shared_ptr<const engine::AudioClip> returnSpeech;
  // The quest giver has taken it: dropped, it can no longer be picked up.
  bool hasBeenTurnedIn = false;
  // Pick-ups so far; only the first brings monsters back.
  int32_t respawnsTriggered = 0;

  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void Update() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // The hero's pick-up: into the pack and into his hands, remembering what he held.
  void PickUp(Hero& by);
  // After the flag is equipped: carried, on the carried layer, and the first pick-up's respawn.
  void EquipInit();
  // After another item is equipped in its place: thrown to the ground of the current room.
  void UnequipInit();
  // Equips what the hero held before the flag, which throws the flag down.
  void DropFlag(Hero* by);
  void PlayReturnSpeech();
  bool IsCarried() const;

  // Raises monsters again at the corpses of the current room.
  static void RespawnMobs(Hero* forHero);

 private:
  void StartWaveLeg();
  void SetSortingLayer(const char* layer);
};

}  // namespace game
