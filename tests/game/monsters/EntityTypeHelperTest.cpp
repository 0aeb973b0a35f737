/*
 * Pins down the lookups that turn a monster type, a weapon type or an object's tag into the entity
 * kind used by the log. The first two tests walk tables of pairs, and the third retags one game
 * object. Input without a kind of its own has to give Null, including numbers cast to the enum.
 */
#include "game/monsters/EntityTypeHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/Tags.h"

namespace {

using game::EntityType;
using game::EntityTypeHelper;
using game::MonsterType;
using game::WeaponType;

TEST(EntityTypeHelperTest, MonsterKindsMapToTheirLogKindsAndTheRestToNull) {
  // A new monster kind with its own log entry needs a row here. The last two rows cast bare
  // numbers, showing that such values end in Null too.
  const std::pair<MonsterType, EntityType> cases[] = {
      {MonsterType::Archer, EntityType::Archer},
      {MonsterType::Conductor, EntityType::Conductor},
      {MonsterType::FireMage, EntityType::FireMage},
      {MonsterType::Ogre, EntityType::Ogre},
      {MonsterType::Zaerie, EntityType::Zaerie},
      {MonsterType::Leaper, EntityType::Leaper},
      {MonsterType::FlailKnight, EntityType::FlailKnight},
      {MonsterType::Feeler, EntityType::Feeler},
      {MonsterType::Bloat, EntityType::Bloat},
      // The shade is named like a bloat but has no colour or icon of its own.
      {MonsterType::Shade, EntityType::Null},
      {MonsterType::Bat, EntityType::Null},
      {MonsterType::Slime, EntityType::Null},
      {MonsterType::Dwarf, EntityType::Null},
      {MonsterType::RedBandit, EntityType::Null},
      {static_cast<MonsterType>(0), EntityType::Null},
      {static_cast<MonsterType>(99), EntityType::Null},
  };
  for (const auto& [monster, entity] : cases) {
    // The number of the failing type is printed, because the loop would otherwise not tell which
    // row broke.
    EXPECT_EQ(EntityTypeHelper::GetEntityTypeFromMonsterType(monster), entity)
        << static_cast<int>(monster);
  }
}

TEST(EntityTypeHelperTest, WeaponTypesMapToTheirLogKinds) {
  // Names do not always match across the two enums: BaseballGrenade gives Grenades and
  // MrBiggunsWeapon gives MrBigguns. FlagBanner and Bow are real weapon types that still map to
  // Null.
  const std::pair<WeaponType, EntityType> cases[] = {
      {WeaponType::Axe, EntityType::Axe},
      {WeaponType::BaseballGrenade, EntityType::Grenades},
      {WeaponType::EmeraldDagger, EntityType::EmeraldDagger},
      {WeaponType::Flamethrower, EntityType::Flamethrower},
      {WeaponType::IceWand, EntityType::IceWand},
      {WeaponType::Katana, EntityType::Katana},
      {WeaponType::MrBiggunsWeapon, EntityType::MrBigguns},
      {WeaponType::RocketLauncher, EntityType::RocketLauncher},
      {WeaponType::SpikedClub, EntityType::SpikedClub},
      {WeaponType::Null, EntityType::Null},
      {WeaponType::FlagBanner, EntityType::Null},
      {WeaponType::Bow, EntityType::Null},
      {static_cast<WeaponType>(42), EntityType::Null},
  };
  for (const auto& [weapon, entity] : cases) {
    EXPECT_EQ(EntityTypeHelper::GetEntityTypeFromWeaponType(weapon), entity)
        << static_cast<int>(weapon);
  }
}

TEST(EntityTypeHelperTest, OnlyPotionTagsNameAKind) {
  // Made before the object and kept for the whole test, so the object has a running engine around
  // it.
  engine::testing::Harness harness;
  engine::GameObject* go = engine::GameObject::Create("Item");
  go->SetTag(game::tags::kHealthPotion);
  EXPECT_EQ(EntityTypeHelper::GetEntityTypeFromObjectTag(*go), EntityType::HealthPotion);
  go->SetTag(game::tags::kAntiStunPotion);
  EXPECT_EQ(EntityTypeHelper::GetEntityTypeFromObjectTag(*go), EntityType::AntiStunPotion);
  // An axe has a kind when looked up by weapon type, but its tag gives Null: the tag lookup does
  // not fall back on the weapon table.
  go->SetTag(game::tags::kAxe);
  EXPECT_EQ(EntityTypeHelper::GetEntityTypeFromObjectTag(*go), EntityType::Null);
}

}  // namespace
