#include "game/content/ItemTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TemplatePaths.h"
#include "game/items/Hair.h"
#include "game/items/HealthPotion.h"
#include "game/items/InventoryItemType.h"
#include "game/items/Outfit.h"
#include "game/items/RarityNames.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponType.h"

namespace game {
namespace {

struct WeaponTemplate {
  const char* path;
  const char* name;
  WeaponType type;
  InventoryItemType kind;
};

// Every weapon is tagged with its own name: the inventory and the item names go by the tag.
constexpr WeaponTemplate kWeapons[] = {
    {templates::kBaseballGrenade, "BaseballGrenade", WeaponType::BaseballGrenade,
     InventoryItemType::Weapon},
    {templates::kEmeraldDagger, "EmeraldDagger", WeaponType::EmeraldDagger,
     InventoryItemType::Weapon},
    {templates::kFlamethrower, "Flamethrower", WeaponType::Flamethrower, InventoryItemType::Weapon},
    {templates::kIceWand, "IceWand", WeaponType::IceWand, InventoryItemType::Weapon},
    {templates::kKatana, "Katana", WeaponType::Katana, InventoryItemType::Weapon},
    {templates::kMrBiggunsWeapon, "MrBiggunsWeapon", WeaponType::MrBiggunsWeapon,
     InventoryItemType::MrBigguns},
    {templates::kRocketLauncher, "RocketLauncher", WeaponType::RocketLauncher,
     InventoryItemType::Weapon},
    {templates::kSpikedClub, "SpikedClub", WeaponType::SpikedClub, InventoryItemType::Weapon},
};

engine::GameObject* Item(const std::string& name, const engine::Sprite& look) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetTag(name);
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(look);
  return go;
}

engine::GameObject* BuildWeapon(const WeaponTemplate& t) {
  engine::GameObject* go =
      Item(t.name, engine::Sprite::Rectangle({0.2f, 1.0f}, engine::Color::gray()));
  auto* weapon = go->AddComponent<Weapon2>();
  weapon->weaponType = t.type;
  weapon->inventoryItemType = t.kind;
  return go;
}

engine::GameObject* BuildDefaultHair() {
  engine::GameObject* go = engine::GameObject::Create("DefaultHair");
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Ellipse({0.65f, 0.35f}, engine::Color::FromBytes(92, 58, 33)));
  go->AddComponent<Hair>();
  return go;
}

engine::GameObject* BuildTreasureHunterOutfit() {
  engine::GameObject* go = engine::GameObject::Create("TreasureHunterOutfit");
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Rectangle({0.8f, 1.0f}, engine::Color::FromBytes(120, 96, 60)));
  go->AddComponent<Outfit>()->textID = "TreasureHunterOutfit";
  // Its rolled names, as the language files list them: one plain name, four per rarity above.
  auto* names = go->AddComponent<RarityNames>();
  names->stringIDPrefix = "Outfit_AdventurerOutfit";
  names->flavourStringID = "Outfit_AdventurerOutfit_Flavour";
  names->AddNamesByRarity(1, 4);
  return go;
}

engine::GameObject* BuildDefaultShield() {
  engine::GameObject* go = engine::GameObject::Create("DefaultShield");
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::RoundedRectangle({0.5f, 0.8f}, 0.1f, engine::Color::FromBytes(150, 110, 50)));
  go->AddComponent<Shield>()->textID = "DefaultShield";
  return go;
}

engine::GameObject* BuildHealthPotion() {
  engine::GameObject* go = Item(
      "HealthPotion", engine::Sprite::Ellipse({0.4f, 0.5f}, engine::Color::FromBytes(222, 77, 80)));
  auto* potion = go->AddComponent<HealthPotion>();
  potion->inventoryItemType = InventoryItemType::Consumable;
  potion->stringIDForName = "Potion_HealthPotion";
  potion->quantity = 1;
  // A potion in the pack is out of sight until it is taken in hand.
  go->SetActive(false);
  return go;
}

}  // namespace

void RegisterItemTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  for (const WeaponTemplate& t : kWeapons) {
    resources.RegisterTemplate(t.path, [t] { return BuildWeapon(t); });
  }
  resources.RegisterTemplate(templates::kDefaultHair, BuildDefaultHair);
  resources.RegisterTemplate(templates::kTreasureHunterOutfit, BuildTreasureHunterOutfit);
  resources.RegisterTemplate(templates::kDefaultShield, BuildDefaultShield);
  resources.RegisterTemplate(templates::kHealthPotion, BuildHealthPotion);
}

}  // namespace game
