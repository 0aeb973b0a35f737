#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/items/Weapon2.h"
#include "game/monsters/EntityType.h"

namespace game {

class Hero;
class Monster;
class RhinoCatBoss;

// The katana teleports: each press of Attack puts the hero, in a puff of smoke, beside a
// random monster near him, then slashes along the blade, striking everything the line
// crosses. While Attack is held the hero keeps the slash pose.
class Katana : public Weapon2 {
  ENGINE_COMPONENT(Katana)

 public:
  static constexpr const char* fontColor = "#efda9a";

  // Poses, degrees around the view axis.
  static constexpr float kRightArmIdleAngle = 113.1344f;
  static constexpr float kLeftArmIdleAngle = 122.4269f;
  static constexpr float kLeftArmIdleScaleY = 0.52f;
  static constexpr float kKatanaIdleAngle = -90.0f;
  static constexpr float kKatanaScale = 0.12f;
  static constexpr engine::Vector3 kSlashLocalPosition{-0.1787136f, -0.4721171f, 0.0f};
  static constexpr float kKatanaSlashAngle = -115.6472f;
  static constexpr float kRightArmSlashAngle = 47.90646f;
  static constexpr float kLeftArmSlashAngle = 17.58525f;
  static constexpr float kLeftArmSlashScaleY = 0.75f;

  // How far the katana looks for a monster to teleport to.
  static constexpr float kTeleportRadius = 8.0f;
  // The landing spot lies this many monster widths beside it; a zaerie's swing reaches
  // farther.
  static constexpr float kBesideFactor = 2.0f;
  static constexpr float kZaerieBesideFactor = 2.8f;
  // With no monster near, a boss body this near draws the teleport to the boss instead; in a
  // hydra lair the hero lands this many of his own widths left of a nose, and a little lower.
  static constexpr float kBossTeleportRadius = 11.0f;
  static constexpr float kBesideHydraFactor = 2.5f;
  // Hero widths from Ve Zavizaz's head, on the side it faces.
  static constexpr float kBesideCatFactor = 1.5f;
  static constexpr float kBesideHydraDrop = 0.5f;

  engine::Ref<Hero> hero;
  // The two ends of the slash line on the blade.
  engine::Ref<engine::GameObject> pointA;
  engine::Ref<engine::GameObject> pointB;
  // A template; may be none.
  engine::Ref<engine::GameObject> smokePrefab;
  // The side of the monster the next teleport lands on, 1 or -1.
  int xSide = 1;
  bool katanaIsSlashing = false;
  std::string katanaString;

  void Awake() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  // A puff of smoke at the hero's feet.
  void CreateSmoke();

 private:
  void TakeSlashPose();
  void Teleport();
  bool TeleportBeside(Monster& monster);
  void TeleportBesideBoss();
  void TeleportBesideCat(const RhinoCatBoss& cat);
  // The smoke at both ends of a jump beside a boss, and the combat-log line naming it.
  void JumpBesideBoss(const char* bossNameID, EntityType nameColor, engine::Vector3 to,
                      bool faceRight);
  void Slash();
};

// The puff the katana leaves where the hero vanishes and where he appears.
class KatanaSmoke : public engine::Behaviour {
  ENGINE_COMPONENT(KatanaSmoke)

 public:
  static constexpr float kLifetime = 1.5f;

  void Awake() override;
  const engine::MethodTable& Methods() const override;
  void DestroyThis();
};

}  // namespace game
