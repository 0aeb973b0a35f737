#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/WeaponWithAutoaim.h"
#include "game/progression/ShrineStoneType.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Hero;
class RocketLauncherRocket;

// The launcher is held in both arms and aims by itself at the monster in sight, else at a
// boss body, a red arrow marking it. A rocket waits at the tip; Attack fires it with recoil,
// smoke and a shake, and letting go of Attack loads the next.
class RocketLauncher : public WeaponWithAutoaim {
  ENGINE_COMPONENT(RocketLauncher)

 public:
  // Rocket texts in the combat log.
  static constexpr const char* fontColor = "#c5c0a2";

  // Poses, degrees around the view axis.
  static constexpr float kArmAngle = 90.0f;
  static constexpr float kLauncherAngle = 270.0f;
  static constexpr engine::Vector3 kLauncherScale{0.35f, 0.4f, 1.0f};
  // A loaded rocket sits in the launcher at this size; a fired one flies at its world size.
  static constexpr engine::Vector3 kLoadedRocketScale{0.5f, 0.6f, 1.0f};
  static constexpr engine::Vector3 kFlyingRocketScale{0.175f, 0.24f, 1.0f};
  static constexpr float kLaunchPitchMin = 0.7f;
  static constexpr float kLaunchPitchMax = 0.9f;
  static constexpr float kRumble = 0.2f;
  static constexpr float kRumbleSeconds = 0.1f;
  // The kick of a launch, away from where the hero faces, on top of the hero's own motion.
  static constexpr float kRecoilX = 150.0f;
  static constexpr float kRecoilY = 20.0f;

  engine::Ref<engine::GameObject> tip;
  engine::Ref<engine::AudioSource> launchSound;
  engine::Ref<engine::GameObject> rocketPrefab;
  engine::Ref<RocketLauncherRocket> loadedRocket;
  // Where the launch smoke is made, in front of and behind the launcher.
  engine::Ref<engine::ParticleSystem> smokeFront;
  engine::Ref<engine::ParticleSystem> smokeBack;
  engine::Ref<engine::GameObject> smokeFrontPrefab;
  engine::Ref<engine::GameObject> smokeBackPrefab;
  // From a launch until Attack is released.
  bool triggerIsSqueezed = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void Update() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  void LoadRocket();
  void LaunchRocket();

 private:
  bool IsChestContents() const;
  void Aim(Hero& h);
};

// A puff of launch smoke; it goes two seconds after it is made.
class RocketLauncherSmoke : public engine::Behaviour {
  ENGINE_COMPONENT(RocketLauncherSmoke)

 public:
  static constexpr float kLifetime = 2.0f;

  void Init(Hero* hero);
  void DestroyThis();
  const engine::MethodTable& Methods() const override;
};

// Sits on one of the launcher's shrine effect objects, so that a boon that starts or ends
// while a rocket is loaded reaches that rocket too.
class RocketLauncherDoubleDamageToggler : public engine::Behaviour {
  ENGINE_COMPONENT(RocketLauncherDoubleDamageToggler)

 public:
  engine::Ref<RocketLauncher> rocketLaucher;
  ShrineStoneType stoneEffectToToggle = ShrineStoneType::DoubleDamage;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Toggle(bool on);
};

}  // namespace game
