#include "game/content/ItemTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/core/TemplatePaths.h"
#include "game/items/AntiStunPotion.h"
#include "game/items/Hair.h"
#include "game/items/HealthPotion.h"
#include "game/items/HealthPotionEffect.h"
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
      engine::Sprite::RoundedRectangle({0.5f, 0.8f}, 0.1f, engine::Color::white())
          .WithOutline(engine::Color::black(), 0.03f));
  auto* shield = go->AddComponent<Shield>();
  shield->textID = "DefaultShield";
  shield->prefabLocalScale = engine::Vector3::one();
  // Held up in front of the body when raised, slung low on the back when not (chosen poses).
  shield->raisedLocalPosition = {0.45f, 0.1f, 0.0f};
  shield->raisedLocalEulers = engine::Vector3::zero();
  shield->loweredLocalPosition = {-0.2f, -0.15f, 0.0f};
  shield->loweredLocalEulers = {0.0f, 0.0f, 20.0f};
  shield->color = engine::Color::FromBytes(170, 128, 60);
  shield->darkColor = engine::Color::FromBytes(110, 82, 40);
  shield->raiseAudioSource = OnDemandSound(
      "RaiseSound", go, {.frequency = 420.0f, .endFrequency = 520.0f, .length = 0.08f});
  shield->lowerAudioSource = OnDemandSound(
      "LowerSound", go, {.frequency = 420.0f, .endFrequency = 320.0f, .length = 0.08f});
  shield->blockAudioSource = OnDemandSound(
      "BlockSound", go,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 1600.0f, .length = 0.12f});
  shield->shieldColliderPrefab = engine::Resources::Load(templates::kShieldCollider);
  return go;
}

// A bottle: a round belly and a neck, full in the potion's colour or empty and grey
// (chosen looks, two units tall before the hand's 0.33 scale).
engine::Sprite Bottle(engine::Color fill, const char* name) {
  const std::vector<engine::Vector2> outline{
      {0.38f, 1.0f}, {0.62f, 1.0f},  {0.62f, 0.72f}, {0.9f, 0.55f}, {1.0f, 0.3f},  {0.85f, 0.06f},
      {0.5f, 0.0f},  {0.15f, 0.06f}, {0.0f, 0.3f},   {0.1f, 0.55f}, {0.38f, 0.72f}};
  return engine::Sprite::Polygon({1.2f, 2.0f}, outline, fill)
      .WithOutline(engine::Color::FromBytes(40, 30, 30), 0.08f)
      .Named(name);
}

// What every potion template shares: its tag, name string, stack of one, bottle looks and
// the sounds of taking it in hand and of a gulp. A potion in the pack is out of sight until
// it is taken in hand.
template <class Potion>
engine::GameObject* BuildPotion(const char* tag, engine::Color color) {
  const engine::Sprite full = Bottle(color, (std::string(tag) + "Full").c_str());
  engine::GameObject* go = Item(tag, full);
  auto* potion = go->AddComponent<Potion>();
  potion->inventoryItemType = InventoryItemType::Consumable;
  potion->stringIDForName = std::string("Potion_") + tag;
  potion->quantity = 1;
  potion->defaultSprite = full;
  potion->emptySprite =
      Bottle(engine::Color::FromBytes(150, 150, 160, 160), (std::string(tag) + "Empty").c_str());
  potion->equipSound =
      AddOnDemandSound(engine::GameObject::Create("EquipSound", go), std::string(tag) + "Equip",
                       {.frequency = 1400.0f, .endFrequency = 1800.0f, .length = 0.06f});
  potion->consumeSound =
      AddOnDemandSound(engine::GameObject::Create("ConsumeSound", go), std::string(tag) + "Gulp",
                       {.waveform = engine::AudioWaveform::Square,
                        .frequency = 180.0f,
                        .endFrequency = 120.0f,
                        .length = 0.25f});
  go->SetActive(false);
  return go;
}

engine::GameObject* BuildHealthPotion() {
  engine::GameObject* go =
      BuildPotion<HealthPotion>("HealthPotion", engine::Color::FromBytes(222, 77, 80));
  go->GetComponent<HealthPotion>()->healthPotionEffectPrefab =
      engine::Resources::Load(templates::kHealthPotionEffect);
  return go;
}

engine::GameObject* BuildAntiStunPotion() {
  return BuildPotion<AntiStunPotion>("AntiStunPotion", engine::Color::FromBytes(33, 163, 112));
}

// One drink's heal; it lives under the hero until the last point is given.
engine::GameObject* BuildHealthPotionEffect() {
  engine::GameObject* go = engine::GameObject::Create("HealthPotionEffect");
  go->AddComponent<HealthPotionEffect>()->SetEnabled(false);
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
  resources.RegisterTemplate(templates::kHealthPotionEffect, BuildHealthPotionEffect);
  resources.RegisterTemplate(templates::kHealthPotion, BuildHealthPotion);
  resources.RegisterTemplate(templates::kAntiStunPotion, BuildAntiStunPotion);
}

}  // namespace game
