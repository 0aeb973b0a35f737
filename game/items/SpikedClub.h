#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "game/items/Weapon2.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

class Hero;
class Monster;

// The heavy club with its slam attack: pressing Attack hops with the club raised over the
// head; releasing it slams the club down and drives the hero to the ground, striking on the
// release frame and while he falls. The weaker a monster already is, the harder it hits, the
// higher the impact sounds and the farther the monster flies.
class SpikedClub : public Weapon2 {
  ENGINE_COMPONENT(SpikedClub)

 public:
  static constexpr const char* fontColor = "#dabcb4";
  static constexpr int kContactBuffer = 20;
  static constexpr int kBouncinessSteps = 10;

  // Poses, degrees around the view axis.
  static constexpr float kRightArmIdleAngle = 349.4482f;
  static constexpr float kLeftArmIdleAngle = 8.91033f;
  static constexpr float kClubIdleAngle = 271.0154f;
  static constexpr float kClubScale = 0.25f;
  static constexpr engine::Vector3 kIdleLocalPosition{-0.141f, -0.592f, 0.0f};
  static constexpr float kRightArmRaisedAngle = 191.176f;
  static constexpr engine::Vector3 kRaisedLocalPosition{-0.114f, -0.5f, 0.0f};
  static constexpr float kClubRaisedAngle = 214.7316f;
  static constexpr float kLeftArmRaisedAngle = 212.4921f;
  static constexpr float kLeftArmRaisedScaleY = 1.311372f;
  static constexpr float kRightArmSlamAngle = 79.28007f;
  static constexpr engine::Vector3 kSlamLocalPosition{-0.016f, -0.521f, 0.0f};
  static constexpr float kClubSlamAngle = 199.6813f;
  static constexpr float kLeftArmSlamAngle = 88.27826f;
  static constexpr float kLeftArmSlamScaleY = 0.6916515f;
  // The slam drives the hero down at this many times the hop's speed.
  static constexpr float kSlamSpeedFactor = -2.5f;

  engine::Ref<Hero> hero;
  // A hit lands midway between this point and what it hits.
  engine::Ref<engine::GameObject> point;
  // Searched in order; falling frames search only the first two.
  std::vector<engine::Ref<engine::CircleCollider2D>> circles;
  // The only circle whose touch on blocks, pinwheels and spike traps counts as solid.
  engine::Ref<engine::CircleCollider2D> smallCircle;
  engine::Ref<engine::AudioSource> upSound;
  engine::Ref<engine::AudioSource> completeSound;
  float heroJumpAmount = 0.0f;
  // The extra push on a monster with no health left; one at full health gets a quarter.
  float maxKnockbackAmount = 0.0f;
  float resetDelay = 0.0f;
  bool clubIsUp = false;
  // Slammed, from the release until the idle pose; the club strikes only meanwhile.
  bool clubIsInFront = false;
  // Ever bouncier surfaces for ever weaker monsters.
  std::array<engine::PhysicsMaterial2D, kBouncinessSteps> physicsMaterials{};
  engine::Ref<engine::AudioSource> dealDamageSound;
  std::string axeString;
  std::array<engine::Collider2D*, kContactBuffer> colliders{};

  void Awake() override;
  void OnDisable() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // The extra damage on a monster that has `healthFraction` of its health left: half of
  // `final` on one with none left, nothing at full health, rounded half to even.
  static int Bonus(int final, float healthFraction);
  // The bounciness step for a monster with `healthFraction` of its health left; none at
  // full health.
  static int MaterialIndex(float healthFraction);

 private:
  void TakeRaisedPose();
  void TakeSlamPose();
  void Raise();
  void Slam();
  void Strike();
  void StrikeMonster(Monster& monster, engine::Vector3 hitPosition, float k,
                     const MeleeDamage& damage);
};

}  // namespace game
