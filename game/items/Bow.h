#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/FriendlyBowState.h"
#include "game/items/WeaponWithAutoaim.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseballGrenadeRotator;
class Hero;

// The bow: pressing Attack draws an arrow, releasing shoots it straight ahead; a new arrow
// sits on the string a moment later.
class Bow : public WeaponWithAutoaim {
  ENGINE_COMPONENT(Bow)

 public:
  static constexpr const char* fontColor = "#624a2e";
  static constexpr float kReloadSeconds = 0.2f;
  static constexpr float kArmAngle = 90.0f;
  static constexpr float kBowAngle = 270.0f;
  static constexpr engine::Vector3 kBowScale{0.35f, 0.3f, 1.0f};
  static constexpr float kCreatedScale = 0.35f;

  FriendlyBowState bowState = FriendlyBowState::Null;
  SmoothStepHelper timer;
  // The arrow drawn on the bow.
  engine::Ref<engine::GameObject> fakeArrow;
  engine::Vector2 fakeArrowBasePosition;
  engine::Vector2 fakeArrowPulledPosition;
  engine::Ref<engine::AudioSource> pullbackSound;
  engine::Ref<engine::AudioSource> fireSound;
  // Kept like the grenade's fields; the bow does not use them.
  engine::Ref<engine::AudioSource> bounceSound;
  engine::Ref<engine::AudioSource> throwSound;
  bool hasExploded = false;
  engine::Ref<BaseballGrenadeRotator> rotator;
  float lastTimeCollided = 0.0f;
  bool handsAreEmpty = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void OnDisable() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  void SetState(FriendlyBowState state);

 private:
  void Shoot(Hero& h);
};

}  // namespace game
