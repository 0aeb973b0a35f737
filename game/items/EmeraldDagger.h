#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/Weapon2.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class Hero;
class Monster;

// The stealth weapon: one stab per press of Attack. A visible hero lunges with the stab; a
// hero who holds it undisturbed for two seconds fades into stealth, and a stab from behind a
// monster is a backstab: from stealth it slays (an elite loses half its health), without it
// it deals double. The double-damage shrine does nothing for it.
class EmeraldDagger : public Weapon2 {
  ENGINE_COMPONENT(EmeraldDagger)

 public:
  static constexpr const char* fontColor = "#97d586";
  static constexpr int kContactBuffer = 40;

  // Poses, degrees around the view axis.
  static constexpr float kRightArmIdleAngle = 123.6473f;
  static constexpr float kLeftArmIdleAngle = 8.91033f;
  static constexpr float kDaggerIdleAngle = 233.788f;
  static constexpr float kDaggerScale = 0.15f;
  // -2096.024 turned once round the other way less five times: the same angle.
  static constexpr float kRightArmStabAngle = 63.976f;
  static constexpr float kLeftArmSwayAngle = 11.17754f;
  static constexpr float kLeftArmHeldAngle = 19.59555f;
  static constexpr float kLeftArmHeldScaleY = 0.6572524f;

  // How far a stalking hero looks for monsters to zoom in on.
  static constexpr float kZoomSearchRadius = 6.0f;
  static constexpr float kLungeStep = 0.25f;

  engine::Ref<Hero> hero;
  // The stab's centre; its circle's radius is the stab's reach.
  engine::Ref<engine::GameObject> point;
  SmoothStepHelper sshArmIdle;
  float armZ1 = 0.0f;
  float armZ2 = 0.0f;
  engine::Quaternion armQ1;
  engine::Quaternion armQ2;
  float armDuration = 1.0f;
  bool armMovingTo2 = false;
  // Only during the frame step of a backstab; the zoom reads it.
  bool justBackstabbed = false;
  engine::Ref<engine::AudioSource> backstabSound;
  // From a stab until Attack is released.
  bool daggerIsExtended = false;
  std::string daggerString;
  std::array<engine::Collider2D*, kContactBuffer> colliders{};
  std::array<engine::Collider2D*, kContactBuffer> monsterColliders{};

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  // The damage of one stab on a monster: a backstab from stealth takes the monster's whole
  // health (an elite's half, rounded up); from behind without stealth it is twice `before`
  // with no roll; from the front it takes the hero's critical roll but never counts as one.
  static MeleeDamage StabDamage(const Hero& hero, const Monster& monster, int before, bool behind);

 private:
  void Stab();
  void StalkZoom();
  void StabMonster(Monster& monster, engine::Vector3 hitPosition, float k, int before);
  void StartStealthWhenUndisturbed();
};

}  // namespace game
