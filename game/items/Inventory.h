#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/InventoryType.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Hero;
class InventoryItem;

// The weapons and potion stacks a hero carries, and the one item in hand. Weapons of one kind
// stand together, strongest first; each kind of potion has at most one stack, health potions
// in front. Worn gear (shield, outfit, hat) is not in this list.
class Inventory : public engine::Behaviour {
  ENGINE_COMPONENT(Inventory)

 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // In display order.
  std::vector<engine::Ref<InventoryItem>> items;
  engine::Ref<Hero> hero;
  engine::Ref<InventoryItem> equippedItem;
  // Announces a new item by voice.
  engine::Ref<engine::AudioSource> acquiredSpeech;
  Clip spikedClubAcquiredClip;
  Clip rocketLauncherAcquiredClip;
  Clip grenadesAcquiredClip;
  Clip katanaAcquiredClip;
  Clip iceWandAcquiredClip;
  Clip flamethrowerAcquiredClip;
  Clip emeraldDaggerAcquiredClip;
  Clip healthPotionAcquiredClip;
  Clip antiStunPotionAcquiredClip;
  // Bookkeeping of the switching hints; nothing reads it back.
  bool showingHowToSwitchWeapons = false;
  int32_t switchCount = 0;
  InventoryType selectedInventoryType = InventoryType::Weapons;
  bool showingHowToSwitchInventoryType = false;
  int32_t inventoryTypeSwitchCount = 0;
  // The voice line of a new item plays only while this is set: the starting kit and a
  // restored run clear it while they hand items out.
  bool playAcquiredSpeech = true;

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

  // Takes a new weapon or potion in and answers the kept object (the old stack's when a
  // potion merged into it); none for anything else.
  engine::GameObject* AddItemToInventory(InventoryItem* item);
  // Puts the weapon or potion in the hero's hand, hiding the one held before.
  void Equip(engine::GameObject* itemObject, bool playSound);
  // Shows the item in hand in the HUD's equipped-item box; the argument has no effect.
  void UpdateEquipmentText(bool fadeOut);
  // Called by name.
  void FadeOutEquipmentText();
  // Previous/next item, once per frame.
  void ProcessUpDownInput();
  // Takes the item out of the pack, leaving the hand and the wheel as they are.
  void RemoveItem(const engine::GameObject* itemObject);
  // The potion in hand was drunk to the last: the next item goes in hand and the stack goes.
  void ProcessDepletedConsumable();
  // A uniformly drawn weapon of the list; none without weapons.
  InventoryItem* GetRandomWeapon() const;
  int GetWeaponCount() const;
  // The items bound to wheel slots, in slot order.
  std::vector<InventoryItem*> GetListOfAllItemsInWeaponWheel() const;

  void DumpFields(engine::Fields& fields) const override;

 private:
  Hero* Owner();
  // The combat-log line and the voice clip that announce a new item.
  void AnnounceAcquisition(const InventoryItem& item, const std::string& name);
  void AddWeapon(InventoryItem& weapon);
  engine::GameObject* AddPotion(InventoryItem& potion);
  // The equip step of the cycling: a gone entry is dropped and the step runs again.
  void EquipEntryAt(size_t index, bool playSound, bool& retry);
};

}  // namespace game
