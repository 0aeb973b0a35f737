/*
 * Supplies the standard list of attribute kinds and files acquired shields in rarity order.
 * FileByRarity reads the rarity at the moment of filing and never sorts again, so a shield's
 * attributes must be assigned before it is acquired.
 */
#include "game/items/EquipmentManager.h"

#include "engine/core/Log.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"

namespace game {

std::vector<EquipmentAttributeType> EquipmentManager::DefaultEquipmentAttributeTypes() {
  using T = EquipmentAttributeType;
  // The INTERNAL_ kinds stay out, because whatever is listed here can be rolled onto an item.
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

void EquipmentManager::AcquireEquipment(engine::GameObject* item) {
  if (!item) return;
  if (auto* shield = item->GetComponent<Shield>()) {
    FileByRarity(shields, shield);
    return;
  }
  // Outfits and hats return quietly, since they are valid gear; the warning is kept for other
  // objects.
  if (item->GetComponent<Outfit>() || item->GetComponent<Hat>()) return;
  engine::LogWarning(item->name() + " is not an Outfit, Hat, nor Shield.");
}

}  // namespace game
