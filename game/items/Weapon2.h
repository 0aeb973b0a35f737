#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/core/Layers.h"
#include "game/core/text/Gender.h"
#include "game/items/ArmToUse.h"
#include "game/items/IPTBRItem.h"
#include "game/items/InventoryItem.h"
#include "game/items/WeaponType.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class BossBody;
class CombatLog;
class Creature;
class Hero;
class Monster;

// Base of every hero weapon. There is no shared attack: each weapon polls its hero's input
// after the frame's updates, and only the equipped weapon's object is active. What every
// melee weapon does the same way lives here: the attack gate, the damage roll, the damage
// number, the running total in the combat log, the knock-back and the recoil off solid things.
class Weapon2 : public InventoryItem, public IPTBRItem {
  ENGINE_COMPONENT(Weapon2)

 public:
  // A melee hit's damage: the sum before the critical roll, what is dealt, and whether the
  // roll came up critical.
  struct MeleeDamage {
    int before = 0;
    int final = 0;
    bool isCrit = false;
  };

  static constexpr float kVibrationIntensity = 0.35f;
  static constexpr float kVibrationDuration = 0.15f;
  // What a blade, a club or a stab finds: blocks, pinwheels and spike traps, monsters and
  // boss bodies.
  static constexpr int kMeleeLayerMask =
      layers::Mask({layers::kDefault, layers::kMonsters, layers::kBossBodies});

  // The Brazilian-Portuguese grammar of the weapon's name, for its rarity word.
  PTBRItemGender ptbrGender = PTBRItemGender::Male;
  PTBRItemSingularity ptbrSingularity = PTBRItemSingularity::Singular;
  // Picks the German possessive in the weapon's combat-log lines.
  Gender germanGender = Gender::Null;
  WeaponType weaponType = WeaponType::Null;
  // Shrine visuals; the shrines and the inventory switch them.
  engine::Ref<engine::GameObject> doubleDamageEffect;
  engine::Ref<engine::GameObject> coldEffect;
  engine::Ref<engine::GameObject> fireEffect;
  int level = 0;
  int baseDamage = 0;
  // Where the weapon sits on the arm.
  engine::Vector3 localPosition;
  engine::Ref<engine::AudioSource> equipSound;
  // The monsters and bosses the current swing has already hit: each takes one hit per swing.
  std::vector<engine::Ref<Creature>> creaturesAttacked;
  engine::Ref<engine::AudioSource> hitWallSound;
  // A template; may be none.
  engine::Ref<engine::GameObject> solidHitSparksPrefab;
  engine::Ref<engine::GameObject> sparksPoint;
  // Set by the first recoil of a swing, so one swing recoils once.
  bool hasHitSomethingSolid = false;
  ArmToUse armToUse = ArmToUse::Right;

  void Init(Hero*) override {}
  PTBRItemGender PTBRGender() const override { return ptbrGender; }
  PTBRItemSingularity PTBRSingularity() const override { return ptbrSingularity; }
  // Puts the hero's arms and the weapon into the weapon's idle pose.
  virtual void ResetHeroArmPositions() {}
  void Awake() override;

  // A short rumble on the hero's pad.
  void Vibrate(Hero* hero);
  // One melee hit on a monster: damage, knock-back, and the monster joins the struck list.
  void DealMeleeDamageToMonster(Monster* monster, Hero* hero, int damage, bool isCrit);
  // The blade struck something solid: the hero recoils, once per swing.
  void MeleeWeaponHitSomethingSolid(Hero* hero);
  // The monster keeps a tenth of its speed and takes the push.
  static void KnockBack(Monster& monster, engine::Vector2 force);

  // Pose helpers: an object's angle around the view axis, its vertical scale.
  static void TurnTo(engine::GameObject* go, float zDegrees);
  static void SetScaleY(engine::GameObject* go, float y);
  // Where a contact lands: halfway between the weapon's point and what it touched.
  static engine::Vector3 Midpoint(engine::Vector3 a, engine::Vector3 b);
  // The objects of a query's colliders, held so that one slain by an earlier contact of the
  // same swing reads as gone rather than dangling.
  static std::vector<engine::Ref<engine::GameObject>> ContactObjects(
      std::span<engine::Collider2D* const> colliders);

  // The shared rules of the melee weapons.
  // The log the hero's weapon lines go to; none without a UI.
  static CombatLog* CombatLogOf(const Hero& hero);
  // Attack pressed this frame, the shield not held, the hero free to act, the wheel closed.
  static bool AttackMayStart(Hero* hero);
  static bool WeaponWheelIsOpen(const Hero& hero);
  // `before` through the hero's critical roll, then doubled under the double-damage boon.
  static MeleeDamage RollMeleeDamage(const Hero& hero, int before);
  // The white number over a creature that still had health before the hit.
  static void ShowDamageNumber(const Creature& victim, engine::Vector3 hitPosition, int damage,
                               bool isCrit, Hero* hero);
  // A line of this weapon: the text of `stringID` with the weapon's and the victim's names and
  // the number filled in.
  std::string BuildCombatLogLine(const char* stringID, const std::string& weaponName,
                                 const std::string& victimName, int number) const;
  // Adds `damage` to the newest line when it is this weapon's line about the same victim
  // object; otherwise starts a new line with `icon`.
  void AddRunningTotalLine(CombatLog& log, const char* stringID, const std::string& weaponName,
                           const Monster& victim, int damage, const engine::Sprite& icon) const;
  // A hit on a boss through one of its bodies; the boss joins the struck list. `lineID` is
  // the weapon's verb in the combat log.
  void HitBossBody(BossBody& body, Hero& hero, const MeleeDamage& damage,
                   engine::Vector3 hitPosition, const std::string& weaponName,
                   const engine::Sprite& icon,
                   const char* lineID = "Combat_YourWeaponAssaultedMonsterForXDamage");
  // After all contacts of a swing: a marked solid object and no creature struck recoils and
  // names what the weapon bounced off. `k` is the swing's horizontal knock-back.
  void DeflectOffSolid(Hero& hero, engine::GameObject& solid, engine::Vector3 hitPosition, float k,
                       const std::string& weaponName, const engine::Sprite& icon);
  // The spike-trap line; the weapon decides when to add it.
  std::string SpikeTrapLine(const std::string& weaponName) const;
  bool HasStruck(const Creature* creature) const;
  // Whether a shrine effect object of a weapon or of its projectile is switched on.
  static bool Shown(const engine::Ref<engine::GameObject>& effect);
  // Re-arms the weapon for the next swing.
  void ClearStruckList();
};

}  // namespace game
