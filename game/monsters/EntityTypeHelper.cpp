#include "game/monsters/EntityTypeHelper.h"

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"

namespace game {

EntityType EntityTypeHelper::GetEntityTypeFromMonsterType(MonsterType monsterType) {
  switch (monsterType) {
    case MonsterType::Archer:
      return EntityType::Archer;
    case MonsterType::Conductor:
      return EntityType::Conductor;
    case MonsterType::FireMage:
      return EntityType::FireMage;
    case MonsterType::Ogre:
      return EntityType::Ogre;
    case MonsterType::Zaerie:
      return EntityType::Zaerie;
    case MonsterType::Leaper:
      return EntityType::Leaper;
    case MonsterType::FlailKnight:
      return EntityType::FlailKnight;
    case MonsterType::Feeler:
      return EntityType::Feeler;
    case MonsterType::Bloat:
      return EntityType::Bloat;
    default:
      // The shade borrows the bloat's name but not its colour or icon.
      return EntityType::Null;
  }
}

EntityType EntityTypeHelper::GetEntityTypeFromWeaponType(WeaponType weaponType) {
  switch (weaponType) {
    case WeaponType::Axe:
      return EntityType::Axe;
    case WeaponType::BaseballGrenade:
      return EntityType::Grenades;
    case WeaponType::EmeraldDagger:
      return EntityType::EmeraldDagger;
    case WeaponType::Flamethrower:
      return EntityType::Flamethrower;
    case WeaponType::IceWand:
      return EntityType::IceWand;
    case WeaponType::Katana:
      return EntityType::Katana;
    case WeaponType::MrBiggunsWeapon:
      return EntityType::MrBigguns;
    case WeaponType::RocketLauncher:
      return EntityType::RocketLauncher;
    case WeaponType::SpikedClub:
      return EntityType::SpikedClub;
    default:
      return EntityType::Null;
  }
}

EntityType EntityTypeHelper::GetEntityTypeFromObjectTag(const engine::GameObject& go) {
  if (go.CompareTag(tags::kHealthPotion)) return EntityType::HealthPotion;
  if (go.CompareTag(tags::kAntiStunPotion)) return EntityType::AntiStunPotion;
  return EntityType::Null;
}

}  // namespace game
