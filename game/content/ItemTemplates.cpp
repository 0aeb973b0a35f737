/*
 * Builds the weapons, hair, garments, shields and potions as GameObjects and registers a builder
 * for each under its path. Weapons, garments and shields come from constant tables whose rows the
 * registered lambdas capture, so another piece of an existing kind needs little more than a row;
 * hair and potions have builders of their own. Shared steps sit in small helpers that set the
 * name, tag and look, the rolled names, or a bottle's sprite. Some builders load further templates
 * by path, so those paths have to be known to Resources by the time such a builder runs.
 */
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
#include "game/items/Hat.h"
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

// One weapon row: the path is the key it is registered under, and the name becomes both the
// object's name and its tag.
struct WeaponTemplate {
  const char* path;
  const char* name;
  WeaponType type;
  // Kept apart from the type because MrBiggunsWeapon goes in as MrBigguns while the other rows go
  // in as Weapon.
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

// Name and tag come from one string, so for weapons and potions they cannot drift apart. Garments,
// shields and hair do not go through this helper and get no tag.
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

// A piece's rolled names, as the language files number them: prefix_1<i> for the plain
// rarity, prefix_<rarity><i> above it, and prefix_Flavour for its menu text.
struct NameList {
  const char* stringIDPrefix;
  int plainCount;
  // Names for each rarity above plain: with plainCount 1 and perRarity 3, as for VelsorsShield,
  // there is one plain name and three per higher rarity. The counts have to match the entries in
  // the language files, since the IDs are made from numbers.
  int perRarity;
};

void AddRolledNames(engine::GameObject* go, const NameList& list) {
  auto* names = go->AddComponent<RarityNames>();
  names->stringIDPrefix = list.stringIDPrefix;
  // For example, Shield_DefaultShield gives Shield_DefaultShield_Flavour.
  names->flavourStringID = std::string(list.stringIDPrefix) + "_Flavour";
  names->AddNamesByRarity(list.plainCount, list.perRarity);
}

// Decides which component BuildGarment adds and which shape it draws; hideHair is read for Hat
// rows only.
enum class GarmentKind { Outfit, Hat };

struct GarmentTemplate {
  const char* path;
  // The template name, also the piece's textID.
  const char* name;
  GarmentKind kind;
  // The prefix is spelled out in the row because it does not follow from the name: VelsorsArmour
  // uses Outfit_VelsorOutfit.
  NameList names;
  engine::Color color;
  // A hat that covers the whole head hides the hair under it.
  bool hideHair;
};

// Outfits and hats (chosen looks: one colour each, an outfit a coat over the body, a hat a cap
// or a helm on the head).
// clang-format off
const GarmentTemplate kGarments[] = {
    {templates::kTreasureHunterOutfit, "TreasureHunterOutfit", GarmentKind::Outfit,
     {.stringIDPrefix = "Outfit_TreasureHunterOutfit", .plainCount = 3, .perRarity = 3}, engine::Color::FromBytes(120, 96, 60), false},
    {templates::kAdventurerOutfit, "AdventurerOutfit", GarmentKind::Outfit,
     {.stringIDPrefix = "Outfit_AdventurerOutfit", .plainCount = 1, .perRarity = 4}, engine::Color::FromBytes(70, 110, 60), false},
    {templates::kVelsorsArmour, "VelsorsArmour", GarmentKind::Outfit,
     {.stringIDPrefix = "Outfit_VelsorOutfit", .plainCount = 1, .perRarity = 2}, engine::Color::FromBytes(150, 160, 175), false},
    {templates::kGhoulhide, "Ghoulhide", GarmentKind::Outfit,
     {.stringIDPrefix = "Outfit_Ghoulhide", .plainCount = 1, .perRarity = 5}, engine::Color::FromBytes(96, 120, 100), false},
    {templates::kMercenarySuit, "MercenarySuit", GarmentKind::Outfit,
     {.stringIDPrefix = "Outfit_MercenarySuit", .plainCount = 1, .perRarity = 5}, engine::Color::FromBytes(128, 40, 40), false},
    {templates::kAdventurerHat, "AdventurerHat", GarmentKind::Hat,
     {.stringIDPrefix = "Headgear_AdventurerHat", .plainCount = 1, .perRarity = 5}, engine::Color::FromBytes(104, 74, 40), false},
    {templates::kVelsorsHelm, "VelsorsHelm", GarmentKind::Hat,
     {.stringIDPrefix = "Headgear_VelsorHelm", .plainCount = 1, .perRarity = 5}, engine::Color::FromBytes(165, 172, 185), true},
    {templates::kGhoulhideMask, "GhoulhideMask", GarmentKind::Hat,
     {.stringIDPrefix = "Headgear_GhoulhideMask", .plainCount = 1, .perRarity = 5}, engine::Color::FromBytes(110, 134, 112), true},
    {templates::kMercenaryHelm, "MercenaryHelm", GarmentKind::Hat,
     {.stringIDPrefix = "Headgear_MercenaryHelm", .plainCount = 1, .perRarity = 3}, engine::Color::FromBytes(140, 50, 45), true},
};
// clang-format on

engine::GameObject* BuildGarment(const GarmentTemplate& t) {
  engine::GameObject* go = engine::GameObject::Create(t.name);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  // Set by whichever branch runs, so that the textID, which both kinds have through Garment, is
  // filled in once below.
  Garment* garment = nullptr;
  if (t.kind == GarmentKind::Outfit) {
    sprite->SetSprite(engine::Sprite::Rectangle({0.8f, 1.0f}, t.color).Named(t.name));
    auto* outfit = go->AddComponent<Outfit>();
    // The starting coat keeps the arms bare; every other outfit has sleeves of its cloth.
    if (std::string(t.name) != "TreasureHunterOutfit") {
      // Takes the coat's colour and is named after it, such as AdventurerOutfitSleeve. The test
      // above compares the name as text, so renaming the TreasureHunterOutfit row would give the
      // starting coat sleeves.
      outfit->sleeve =
          engine::Sprite::Rectangle({0.2f, 0.5f}, t.color).Named(std::string(t.name) + "Sleeve");
    }
    garment = outfit;
  } else {
    // One flag drives both look and behaviour: a hat that hides the hair is a narrower, taller
    // helm (0.7 by 0.45), any other a flat cap (0.8 by 0.3).
    const engine::Vector2 size =
        t.hideHair ? engine::Vector2{0.7f, 0.45f} : engine::Vector2{0.8f, 0.3f};
    sprite->SetSprite(engine::Sprite::RoundedRectangle(size, 0.12f, t.color).Named(t.name));
    auto* hat = go->AddComponent<Hat>();
    hat->hideHair = t.hideHair;
    garment = hat;
  }
  garment->textID = t.name;
  AddRolledNames(go, t.names);
  return go;
}

struct ShieldTemplate {
  const char* path;
  const char* name;
  NameList names;
  // Tints while raised and while lowered.
  engine::Color color;
  engine::Color darkColor;
};

// clang-format off
const ShieldTemplate kShields[] = {
    {templates::kDefaultShield, "DefaultShield", {.stringIDPrefix = "Shield_DefaultShield", .plainCount = 4, .perRarity = 4},
     engine::Color::FromBytes(170, 128, 60), engine::Color::FromBytes(110, 82, 40)},
    {templates::kVelsorsShield, "VelsorsShield", {.stringIDPrefix = "Shield_VelsorShield", .plainCount = 1, .perRarity = 3},
     engine::Color::FromBytes(185, 192, 205), engine::Color::FromBytes(115, 120, 130)},
    {templates::kGhoulhideShield, "GhoulhideShield", {.stringIDPrefix = "Shield_GhoulhideShield", .plainCount = 1, .perRarity = 5},
     engine::Color::FromBytes(118, 146, 120), engine::Color::FromBytes(70, 90, 72)},
};
// clang-format on

engine::GameObject* BuildShield(const ShieldTemplate& t) {
  engine::GameObject* go = engine::GameObject::Create(t.name);
  // Drawn white because the colour comes from the two tints below, which would mix with a colour
  // in the sprite itself.
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::RoundedRectangle({0.5f, 0.8f}, 0.1f, engine::Color::white())
          .WithOutline(engine::Color::black(), 0.03f));
  auto* shield = go->AddComponent<Shield>();
  shield->textID = t.name;
  shield->prefabLocalScale = engine::Vector3::one();
  // Held up in front of the body when raised, slung low on the back when not (chosen poses).
  shield->raisedLocalPosition = {0.45f, 0.1f, 0.0f};
  shield->raisedLocalEulers = engine::Vector3::zero();
  shield->loweredLocalPosition = {-0.2f, -0.15f, 0.0f};
  shield->loweredLocalEulers = {0.0f, 0.0f, 20.0f};
  shield->color = t.color;
  shield->darkColor = t.darkColor;
  // Raising climbs from 420 to 520 and lowering falls from 420 to 320, so the two are mirror
  // images; a block is a burst of noise.
  shield->raiseAudioSource = OnDemandSound(
      "RaiseSound", go, {.frequency = 420.0f, .endFrequency = 520.0f, .length = 0.08f});
  shield->lowerAudioSource = OnDemandSound(
      "LowerSound", go, {.frequency = 420.0f, .endFrequency = 320.0f, .length = 0.08f});
  shield->blockAudioSource = OnDemandSound(
      "BlockSound", go,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 1600.0f, .length = 0.12f});
  // Loaded while the shield is built, from a path that RegisterItemTemplates does not itself
  // register.
  shield->shieldColliderPrefab = engine::Resources::Load(templates::kShieldCollider);
  AddRolledNames(go, t.names);
  return go;
}

// A bottle: a round belly and a neck, full in the potion's colour or empty and grey
// (chosen looks, two units tall before the hand's 0.33 scale).
engine::Sprite Bottle(engine::Color fill, const char* name) {
  // Points are fractions of the 1.2 by 2.0 size, clockwise from the left of the mouth. The neck
  // spans x 0.38 to 0.62, about 0.29 units, and ends at y 0.72, or 1.44 units up; the belly is
  // widest at y 0.3.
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
  // Goes to two places: the renderer, so that the bottle starts full, and defaultSprite, the
  // counterpart of emptySprite.
  const engine::Sprite full = Bottle(color, (std::string(tag) + "Full").c_str());
  engine::GameObject* go = Item(tag, full);
  auto* potion = go->AddComponent<Potion>();
  potion->inventoryItemType = InventoryItemType::Consumable;
  // HealthPotion becomes Potion_HealthPotion, so the tag has to agree with the language files as
  // well as with the inventory.
  potion->stringIDForName = std::string("Potion_") + tag;
  potion->quantity = 1;
  potion->defaultSprite = full;
  // The same outline in grey with alpha 160 of 255, so an empty bottle is partly see-through.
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
  // Whoever takes the potion in hand has to activate its object. BuildHealthPotion still reaches
  // the component after this.
  go->SetActive(false);
  return go;
}

// Needs a step after BuildPotion, unlike the anti-stun potion, because the heal is a template of
// its own that the potion must hold.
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
  // Left disabled in the template, so that building it starts no heal; it has to be enabled once
  // it hangs under a hero.
  go->AddComponent<HealthPotionEffect>()->SetEnabled(false);
  return go;
}

}  // namespace

void RegisterItemTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  for (const WeaponTemplate& t : kWeapons) {
    // Captured by value: a row is two pointers and two enums, so the copy costs little.
    resources.RegisterTemplate(t.path, [t] { return BuildWeapon(t); });
  }
  resources.RegisterTemplate(templates::kDefaultHair, BuildDefaultHair);
  for (const GarmentTemplate& t : kGarments) {
    // Captured by reference, which holds after the loop because t refers to an element of
    // kGarments, and that table lives as long as the program. Looping over copies instead would
    // leave the lambda with a dangling reference.
    resources.RegisterTemplate(t.path, [&t] { return BuildGarment(t); });
  }
  for (const ShieldTemplate& t : kShields) {
    // As with the garments, the reference points into the static table and not at a loop copy.
    resources.RegisterTemplate(t.path, [&t] { return BuildShield(t); });
  }
  // Listed ahead of the health potion, whose builder loads it.
  resources.RegisterTemplate(templates::kHealthPotionEffect, BuildHealthPotionEffect);
  resources.RegisterTemplate(templates::kHealthPotion, BuildHealthPotion);
  resources.RegisterTemplate(templates::kAntiStunPotion, BuildAntiStunPotion);
}

}  // namespace game
