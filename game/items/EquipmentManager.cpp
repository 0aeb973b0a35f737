#include "game/items/EquipmentManager.h"

namespace game {

std::vector<EquipmentAttributeType> EquipmentManager::DefaultEquipmentAttributeTypes() {
  using T = EquipmentAttributeType;
  return {T::BaseDamage,
          T::CritChance,
          T::MaxHealth,
          T::MovementSpeed,
          T::AllResistances,
          T::AcidResistance,
          T::FireResistance,
          T::LightningResistance,
          T::PhysicalResistance,
          T::ExplosionDamage,
          T::HealthRegen,
          T::ExtraCoins,
          T::ExtraHealthDropChance,
          T::ExtraSouls,
          T::ReducedStunDuration,
          T::HealthOnHit,
          T::MeleeDamage,
          T::HealthOnKill,
          T::AxeDamage,
          T::EmeraldDaggerDamage,
          T::FlamethrowerDamage,
          T::GrenadeDamage,
          T::IceWandDamage,
          T::KatanaDamage,
          T::RocketLauncherDamage,
          T::SpikedClubDamage,
          T::BowDamage};
}

}  // namespace game
