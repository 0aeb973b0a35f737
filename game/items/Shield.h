#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/items/ShieldState.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class ShieldCollider;

// The shield a hero holds, raised while ShieldBlock is held. It blocks nothing by itself:
// every blockable attack asks IsRaised and the side the hero faces, and on a block calls
// HitShield for the feedback and Vibrate for the rumble. A raised shield's collider stops
// projectiles.
class Shield : public engine::Behaviour {
  ENGINE_COMPONENT(Shield)

 public:
  static constexpr const char* fontColor = "#a18000";
  static constexpr float kMinPitch = 0.8f;
  static constexpr float kMaxPitch = 1.0f;
  static constexpr float kVibrationIntensity = 0.35f;
  static constexpr float kVibrationSeconds = 0.15f;
  static constexpr float kRaisedDustRate = 10.0f;
  static constexpr float kLoweredDustRate = 20.0f;

  // The local scale the shield takes when equipped; never zero.
  engine::Vector3 prefabLocalScale;
  std::string textID;
  // The tint while raised, and while lowered.
  engine::Color color = engine::Color::white();
  engine::Color darkColor = engine::Color::white();
  engine::Ref<engine::AudioSource> raiseAudioSource;
  engine::Ref<engine::AudioSource> lowerAudioSource;
  engine::Ref<engine::AudioSource> blockAudioSource;
  engine::Vector3 loweredLocalPosition;
  engine::Vector3 loweredLocalEulers;
  engine::Vector3 raisedLocalPosition;
  engine::Vector3 raisedLocalEulers;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::GameObject> shieldColliderPrefab;
  engine::Ref<ShieldCollider> shieldCollider;
  ShieldState state = ShieldState::Lowered;
  // The owner.
  engine::Ref<Hero> hero;
  engine::Ref<engine::SpriteRenderer> shadow;
  float chestXOffset = 0.0f;

  // Makes this shield the hero's current one, and one the hero owns.
  void Equip(Hero* newHero);
  bool IsRaised() const { return state == ShieldState::Raised; }
  void RaiseShield();
  // Puts the shield down at once: released, the wheel opened, a stun, a flag picked up.
  void LowerShield(bool playSound);
  // The feedback of a block: the block sound, a spark where it struck, a screen shake.
  void HitShield(engine::Vector3 impactPoint);
  // The owner's controller rumbles.
  void Vibrate();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PlayWithPitch(engine::AudioSource* source);
};

}  // namespace game
