#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/EquipmentAttributeType.h"
#include "game/items/EquipmentAttributes.h"

namespace game {

class Hat;
class Hero;
class Outfit;
class Shield;

// The gear a hero owns, and the attribute kinds that new items may roll.
class EquipmentManager : public engine::Behaviour {
  ENGINE_COMPONENT(EquipmentManager)

 public:
  engine::Ref<Hero> hero;
  // Every piece the hero owns, in descending rarity.
  std::vector<engine::Ref<Outfit>> outfits;
  std::vector<engine::Ref<Hat>> hats;
  std::vector<engine::Ref<Shield>> shields;
  // In order; a kind listed twice may be rolled twice.
  std::vector<EquipmentAttributeType> equipmentAttributeTypes;

  // Every kind an item can carry, once each: the usual list of a hero template.
  static std::vector<EquipmentAttributeType> DefaultEquipmentAttributeTypes();

  // Files a shield in shields by rarity. Outfits and hats file themselves when worn; anything
  // else is refused with a warning.
  void AcquireEquipment(engine::GameObject* item);

  // Puts the piece into the list once: before the first owned piece of lower rarity, else at
  // the end (so after pieces of equal rarity).
  template <class T>
  static void FileByRarity(std::vector<engine::Ref<T>>& list, T* piece) {
    if (!piece || std::find(list.begin(), list.end(), engine::Ref<T>(piece)) != list.end()) return;
    const int rarity = RarityOf(piece);
    auto at = std::find_if(list.begin(), list.end(), [rarity](const engine::Ref<T>& owned) {
      return owned && RarityOf(owned.get()) < rarity;
    });
    list.emplace(at, piece);
  }

 private:
  static int RarityOf(const engine::Behaviour* piece) {
    const auto* attributes = piece->GetComponent<EquipmentAttributes>();
    return attributes ? attributes->rarity : 0;
  }
};

}  // namespace game
