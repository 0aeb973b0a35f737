/*
 * Writes a run to disk and builds it up again from there. SaveGame gathers heroes, dungeon
 * progress and enemy stats into one SavedGame and hands it to a writer thread; LoadGame reads and
 * checks the record, then restores the dungeon, the heroes and the town in that order. Items are
 * stored by name, and the kind tables turn a name back into the prefab it is made from.
 * WalkCounters and CopyAllStats serve both directions, so saving and restoring stay in step. The
 * number of heroes picks the file.
 */
#include "game/savedrun/GameSaver.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/FlagBanner.h"
#include "game/items/Garment.h"
#include "game/items/Hat.h"
#include "game/items/HealthPotion.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponType.h"
#include "game/items/WeaponWheel.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/Punisher.h"
#include "game/progression/SoulGroup.h"
#include "game/progression/TreasureChest.h"
#include "game/story/RhinoCat.h"

namespace game {
namespace {

// The record's version mark; a fresh record reads 0.
constexpr int kSavedGameVersion = 1;
// A restored hero starts a little into the town, clear of the spot where new heroes appear.
constexpr float kRestoredHeroShiftX = 18.0f;
// How many items the starting kit puts into the inventory: the weapon and the potion.
constexpr size_t kStartingInventoryItems = 2;
// The second locked block the tag search finds is the town's door.
constexpr size_t kTownDoorIndex = 1;
// Looked up in the list of completed sequences, which holds game object names, so it has to match
// that object's name exactly.
constexpr const char* kKidnappingSequence = "KidnappingRoomSequence";

using TemplateFn = engine::GameObject* (PrefabMaster::*)() const;

// One kind of item as the saved run names it: the template it is made again from, and the
// name ID it gets when the record carries no name of its own.
struct ItemKind {
  // Written into the record and looked up again on load, so renaming an entry cuts off the items
  // in runs already saved.
  std::string_view name;
  // Points to a PrefabMaster getter rather than to a prefab. The tables can therefore be
  // compile-time constants, and the prefab is fetched when an item is made.
  TemplateFn prefab;
  std::string_view fallbackNameID;
  // Weapons only: the kind the weapon's own data says it is.
  WeaponType weaponType = WeaponType::Null;
};

// Searched in both directions: WeaponKindName goes from type to name when saving, KindNamed from
// name to prefab when loading. A weapon needs its row here to come back in a resumed run.
constexpr ItemKind kWeaponKinds[] = {
    {"Axe", &PrefabMaster::axe, "Weapon_Axe_10", WeaponType::Axe},
    {"RocketLauncher", &PrefabMaster::rocketLauncher, "Weapon_RocketLauncher_10",
     WeaponType::RocketLauncher},
    {"IceWand", &PrefabMaster::iceWand, "Weapon_IceWand_10", WeaponType::IceWand},
    {"EmeraldDagger", &PrefabMaster::emeraldDagger, "Weapon_EmeraldDagger_10",
     WeaponType::EmeraldDagger},
    {"BaseballGrenade", &PrefabMaster::baseballGrenade, "Weapon_Grenades_10",
     WeaponType::BaseballGrenade},
    {"Katana", &PrefabMaster::katana, "Weapon_Katana_10", WeaponType::Katana},
    {"Flamethrower", &PrefabMaster::flamethrower, "Weapon_Flamethrower_10",
     WeaponType::Flamethrower},
    {"SpikedClub", &PrefabMaster::spikedClub, "Weapon_SpikedClub_10", WeaponType::SpikedClub},
    {"MrBiggunsWeapon", &PrefabMaster::mrBiggunsWeapon, "Weapon_MrBigguns_10",
     WeaponType::MrBiggunsWeapon},
};
// The fallback name is empty because RestoreInventory does not call RestoreAttributes for potions.
constexpr ItemKind kConsumableKinds[] = {
    {"HealthPotion", &PrefabMaster::healthPotion, ""},
    {"AntiStunPotion", &PrefabMaster::antiStunPotion, ""},
};
// For shields, hats and outfits the name is the piece's textID, which SaveGear copies into the
// record.
constexpr ItemKind kShieldKinds[] = {
    {"DefaultShield", &PrefabMaster::defaultShield, "Shield_DefaultShield_11"},
    {"VelsorsShield", &PrefabMaster::velsorsShield, "Shield_VelsorShield_10"},
    {"GhoulhideShield", &PrefabMaster::ghoulhideShield, "Shield_GhoulhideShield_10"},
};
// The saved name and the getter can differ: GhoulhideMask is made from ghoulhideHelm, and
// AdventurerHat from adventureHat. The saved name is the one that has to stay as it is.
constexpr ItemKind kHatKinds[] = {
    {"GhoulhideMask", &PrefabMaster::ghoulhideHelm, "Headgear_GhoulhideMask_10"},
    {"AdventurerHat", &PrefabMaster::adventureHat, "Headgear_AdventurerHat_10"},
    {"VelsorsHelm", &PrefabMaster::velsorsHelm, "Headgear_VelsorHelm_10"},
    {"MercenaryHelm", &PrefabMaster::mercenaryHelm, "Headgear_MercenaryHelm_10"},
};
constexpr ItemKind kOutfitKinds[] = {
    {"TreasureHunterOutfit", &PrefabMaster::treasureHunterOutfit, "Outfit_TreasureHunterOutfit_11"},
    {"AdventurerOutfit", &PrefabMaster::adventurerOutfit, "Outfit_AdventurerOutfit_10"},
    {"VelsorsArmour", &PrefabMaster::velsorsArmour, "Outfit_VelsorOutfit_10"},
    {"Ghoulhide", &PrefabMaster::ghoulhideArmour, "Outfit_Ghoulhide_10"},
    {"MercenarySuit", &PrefabMaster::mercenarySuit, "Outfit_MercenarySuit_10"},
};

// Looks for an exact, case-sensitive match. A missing name and an unknown one both give null,
// which the restoring code treats as an item that cannot be made.
template <size_t N>
const ItemKind* KindNamed(const ItemKind (&kinds)[N], const std::optional<std::string>& name) {
  if (!name) return nullptr;
  for (const ItemKind& kind : kinds) {
    if (kind.name == *name) return &kind;
  }
  return nullptr;
}

// Goes by the weapon's own weaponType. For a type without a row it gives no name; SaveInventory
// still keeps such a weapon's record, whereas it drops a potion without a name.
std::optional<std::string> WeaponKindName(const Weapon2& weapon) {
  for (const ItemKind& kind : kWeaponKinds) {
    if (kind.weaponType == weapon.weaponType) return std::string(kind.name);
  }
  return std::nullopt;
}

// A health potion is known by its class or its tag, an anti-stun potion by its tag alone.
std::optional<std::string> ConsumableKindName(const Consumable& potion) {
  if (dynamic_cast<const HealthPotion*>(&potion) ||
      potion.gameObject()->CompareTag(tags::kHealthPotion)) {
    return std::string("HealthPotion");
  }
  if (potion.gameObject()->CompareTag(tags::kAntiStunPotion)) return std::string("AntiStunPotion");
  return std::nullopt;
}

// Leaves out null entries, so callers can use the pointers without a check. Without GameInfo the
// list is empty.
std::vector<Hero*> GameHeroes() {
  std::vector<Hero*> heroes;
  if (!GameInfo::global) return heroes;
  for (const engine::Ref<Hero>& hero : GameInfo::global->heroes) {
    if (hero) heroes.push_back(hero.get());
  }
  return heroes;
}

// Counts the entries as they stand, null ones included, and takes a missing GameInfo for a
// one-hero game.
int HeroCount() {
  return GameInfo::global ? static_cast<int>(GameInfo::global->heroes.size()) : 1;
}

bool CheatsWereUsed() {
  return DevConsole::CheatsUsed(MyUI::GetUI());
}

// The fifteen stat records, between the sequencer and the saved run.
template <class From, class To>
void CopyAllStats(const From& from, To& to) {
  // SaveGame copies from the level creator to the record, LoadGame from the record to the level
  // creator. A field has to exist under the same name in both types, and a new stat needs its line
  // here or it is lost on a resume.
  to.archerStats = from.archerStats.CreateCopy();
  to.conductorStats = from.conductorStats.CreateCopy();
  to.fireMageStats = from.fireMageStats.CreateCopy();
  to.ogreStats = from.ogreStats.CreateCopy();
  to.zaerieStats = from.zaerieStats.CreateCopy();
  to.leaperStats = from.leaperStats.CreateCopy();
  to.flailKnightStats = from.flailKnightStats.CreateCopy();
  to.feelerStats = from.feelerStats.CreateCopy();
  to.bloatStats = from.bloatStats.CreateCopy();
  to.hydraStats = from.hydraStats.CreateCopy();
  to.didorStats = from.didorStats.CreateCopy();
  to.biggunsStats = from.biggunsStats.CreateCopy();
  to.poisonTrapStats = from.poisonTrapStats.CreateCopy();
  to.spikeTrapStats = from.spikeTrapStats.CreateCopy();
  to.pinwheelStats = from.pinwheelStats.CreateCopy();
}

// The counters a saved hero holds, each beside the hero's own field: saving and restoring
// walk the same table. maxHealth and health are not here: both have rules of their own.
template <class SavedFields, class HeroFields, class StatsFields, class PassiveFields>
void WalkCounters(SavedFields& saved, HeroFields& hero, StatsFields* stats, PassiveFields& passives,
                  auto&& copy) {
  // The callable passed in sets the direction: SaveHero writes the first argument from the second,
  // RestoreHero the second from the first. Both take their source as a const reference, so an
  // assignment the wrong way round does not compile.
  copy(saved.baseDamage, hero.baseDamage);
  copy(saved.smallKeys, hero.smallKeys);
  copy(saved.kittensSacrificed, hero.kittensSacrificed);
  copy(saved.eventsCompleted, hero.eventsCompleted);
  copy(saved.coins, hero.coins);
  copy(saved.souls, hero.souls);
  copy(saved.maxSouls, hero.maxSouls);
  copy(saved.soulGroupsTurnedIn, hero.soulGroupsTurnedIn);
  // A hero without stats skips this block. When saving, the record then keeps its initial values
  // for these counters.
  if (stats) {
    copy(saved.jumps, stats->jumps);
    copy(saved.coinsEarned, stats->coinsEarned);
    copy(saved.coinsSpent, stats->coinsSpent);
    copy(saved.enemiesSlain, stats->enemiesSlain);
    copy(saved.treasureChestsOpened, stats->treasureChestsOpened);
    copy(saved.damageTaken, stats->damageTaken);
    copy(saved.damageDealt, stats->damageDealt);
    copy(saved.attacksPerformed, stats->attacksPerformed);
    copy(saved.healthRecovered, stats->healthRecovered);
    copy(saved.shieldBlocks, stats->shieldBlocks);
    copy(saved.itemsGainedFromChests, stats->itemsGainedFromChests);
    copy(saved.itemsPurchased, stats->itemsPurchased);
    copy(saved.itemsSold, stats->itemsSold);
    copy(saved.soulsEarned, stats->soulsEarned);
  }
  auto& sp = saved.savedPassives;
  copy(sp.critChance, passives.critChance);
  copy(sp.extraCoins, passives.extraCoins);
  copy(sp.extraHealthDropChance, passives.extraHealthDropChance);
  copy(sp.extraSouls, passives.extraSouls);
  copy(sp.reducedStunDuration, passives.reducedStunDuration);
  copy(sp.acidResistance, passives.acidResistance);
  copy(sp.fireResistance, passives.fireResistance);
  copy(sp.lightningResistance, passives.lightningResistance);
  copy(sp.physicalResistance, passives.physicalResistance);
  copy(sp.resistAll, passives.resistAll);
  copy(sp.healthRegen, passives.healthRegen);
  copy(sp.healthOnKill, passives.healthOnKill);
}

// Name, rarity and attribute copies of a piece of equipment, into its saved record.
void SaveAttributes(const engine::GameObject& item, SavedWeapon& record) {
  // The plain name is written empty, and the string ID carries the name instead. Records of
  // shields, hats and outfits pass through here as well, since they derive from SavedWeapon.
  record.equipmentName = std::string();
  const auto* attributes = item.GetComponent<EquipmentAttributes>();
  if (!attributes) return;
  record.stringIDForName = attributes->stringIDForName;
  record.rarity = attributes->rarity;
  for (const EquipmentAttribute& attribute : attributes->attributes) {
    record.attributes.push_back(attribute.CreateCopy());
  }
}

// The first wheel slot holding the item, in a one-hero game; -1 otherwise.
int WheelSlotOf(const InventoryItem* item, const WeaponWheel* wheel) {
  // The UI has a single weapon wheel, so in a game with several heroes no slot is recorded.
  // RestoreWheelSlot ignores the -1.
  if (!wheel || HeroCount() != 1) return -1;
  for (size_t i = 0; i < wheel->slots.size(); ++i) {
    if (wheel->slots[i] && wheel->slots[i]->correspondingInventoryItem.get() == item) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Turns the inventory into weapon and consumable records. An item that is neither leaves no
// record, and null entries are passed over.
void SaveInventory(const Hero& hero, const WeaponWheel* wheel, SavedHero& saved) {
  if (!hero.inventory) return;
  const InventoryItem* equipped = hero.inventory->equippedItem.get();
  for (const engine::Ref<InventoryItem>& ref : hero.inventory->items) {
    const InventoryItem* item = ref.get();
    if (!item) continue;
    if (const auto* weapon = dynamic_cast<const Weapon2*>(item)) {
      // The carried flag belongs to its room, not to the hero's kit.
      if (weapon->GetComponent<FlagBanner>()) continue;
      SavedWeapon record;
      record.weaponType = WeaponKindName(*weapon);
      SaveAttributes(*weapon->gameObject(), record);
      record.isEquipped = item == equipped;
      record.weaponWheelSlotIndex = WheelSlotOf(item, wheel);
      saved.savedWeapons.push_back(std::move(record));
    } else if (const auto* potion = dynamic_cast<const Consumable*>(item)) {
      SavedConsumable record;
      record.consumableType = ConsumableKindName(*potion);
      if (!record.consumableType) {
        engine::LogWarning("Warning: savedConsumable.consumableType is null");
        continue;
      }
      record.quantity = potion->quantity;
      record.isEquipped = item == equipped;
      record.weaponWheelSlotIndex = WheelSlotOf(item, wheel);
      saved.savedConsumables.push_back(std::move(record));
    }
  }
}

// The hero's shields, hats or outfits, with the one worn marked.
template <class Piece, class Record>
void SaveGear(const std::vector<engine::Ref<Piece>>& pieces, const Piece* worn,
              std::vector<Record>& records) {
  // The worn piece is recognised by its address, so of two pieces with the same textID just the
  // one in use is marked. With nothing worn, no record is marked.
  for (const engine::Ref<Piece>& piece : pieces) {
    if (!piece) continue;
    Record record;
    record.textID = piece->textID;
    SaveAttributes(*piece->gameObject(), record);
    record.isEquipped = piece.get() == worn;
    records.push_back(std::move(record));
  }
}

// Builds one hero's record. Plain counters go through WalkCounters; health, soul groups, inventory
// and gear need steps of their own.
SavedHero SaveHero(Hero& hero, const WeaponWheel* wheel) {
  SavedHero saved;
  WalkCounters(saved, hero, hero.stats.get(), hero.passives,
               [](int& record, const int& field) { record = field; });
  saved.health = hero.health;
  // The share that comes from gear is taken out, because RestoreHero sets this base value first
  // and equips the gear afterwards. A maximum of 130 with 30 from gear is saved as 100.
  saved.maxHealth = hero.maxHealth - hero.passives.gear_maxHealth;
  // Soul groups are saved as a number, and RestoreSoulGroups makes that many new ones.
  saved.soulGroups = static_cast<int>(hero.soulGroups.size());
  SaveInventory(hero, wheel, saved);
  if (const EquipmentManager* em = hero.em.get()) {
    SaveGear(em->shields, hero.shield.get(), saved.savedShields);
    SaveGear(em->hats, hero.hat.get(), saved.savedHats);
    SaveGear(em->outfits, hero.outfit.get(), saved.savedOutfits);
  }
  return saved;
}

// A freshly made item gets back the name, rarity and attributes of its record.
void RestoreAttributes(engine::GameObject& item, const SavedWeapon& record,
                       std::string_view fallbackNameID) {
  // A prefab without the component gets one, so the saved values have a place to go.
  auto* attributes = item.GetComponent<EquipmentAttributes>();
  if (!attributes) attributes = item.AddComponent<EquipmentAttributes>();
  attributes->equipmentName_Pre340 = record.equipmentName.value_or(std::string());
  attributes->stringIDForName = record.stringIDForName;
  // The table's name ID steps in when the record has neither a string ID nor a plain name. A
  // record with just a plain name keeps it.
  if (attributes->stringIDForName.empty() && attributes->equipmentName_Pre340.empty()) {
    attributes->stringIDForName = std::string(fallbackNameID);
  }
  attributes->rarity = record.rarity;
  // The prefab may bring attributes of its own. They are cleared first, so they do not add to the
  // saved ones.
  attributes->attributes.clear();
  for (const EquipmentAttribute& attribute : record.attributes) {
    attributes->attributes.emplace_back(attribute.attributeType, attribute.amount);
  }
  // Comes after the name, rarity and attributes are in place, so the text can be made from the
  // restored values.
  attributes->SetText();
}

// Gives null if PrefabMaster has no such prefab. Otherwise the new item appears at the hero's
// position, without rotation.
engine::GameObject* MakeAt(const PrefabMaster& prefabs, TemplateFn prefab, const Hero& hero) {
  engine::GameObject* original = (prefabs.*prefab)();
  if (!original) return nullptr;
  return engine::Instantiate(original, hero.transform()->position(),
                             engine::Quaternion::identity());
}

// The fresh hero's weapon, potion, first shield and first outfit make way for the saved kit.
void RemoveStartingKit(Hero& hero, WeaponWheel* wheel) {
  // Takes items from the front of the list, so this has to run before the saved ones are added;
  // afterwards it could remove restored items. A shorter list is simply emptied. The list of hats
  // is left alone.
  if (Inventory* inventory = hero.inventory.get()) {
    for (size_t i = 0; i < kStartingInventoryItems && !inventory->items.empty(); ++i) {
      InventoryItem* item = inventory->items.front().get();
      // Taken off the wheel before it is destroyed, so that no slot goes on pointing to a dead
      // item.
      if (wheel) wheel->RemoveInventoryItemFromWheel(item);
      if (item) engine::Object::Destroy(item->gameObject());
      inventory->items.erase(inventory->items.begin());
    }
    inventory->equippedItem = nullptr;
    // Stays off while the saved kit is handed over; RestoreHero turns it on again near its end.
    inventory->playAcquiredSpeech = false;
  }
  if (EquipmentManager* em = hero.em.get()) {
    if (!em->shields.empty()) {
      if (em->shields.front()) engine::Object::Destroy(em->shields.front()->gameObject());
      em->shields.erase(em->shields.begin());
    }
    if (!em->outfits.empty()) {
      if (em->outfits.front()) engine::Object::Destroy(em->outfits.front()->gameObject());
      em->outfits.erase(em->outfits.begin());
    }
  }
  hero.outfit = nullptr;
  hero.shield = nullptr;
}

// Makes the recorded shields, hats or outfits again. If a name is unknown or its prefab is
// missing, the two message halves are logged around the textID and the loop goes on, so one bad
// record does not cost the others.
template <class Piece, class Record, size_t N>
void RestoreGear(Hero& hero, const PrefabMaster& prefabs, const std::vector<Record>& records,
                 const ItemKind (&kinds)[N], const char* missingBefore, const char* missingAfter) {
  for (const Record& record : records) {
    const ItemKind* kind = KindNamed(kinds, record.textID);
    engine::GameObject* made = kind ? MakeAt(prefabs, kind->prefab, hero) : nullptr;
    if (!made) {
      engine::LogWarning(missingBefore + record.textID.value_or("null") + missingAfter);
      continue;
    }
    // The saved attributes go in before the piece is handed over and equipped, so both steps work
    // with them and not with the prefab's own values.
    RestoreAttributes(*made, record, kind->fallbackNameID);
    TreasureChest::InitLootForHero(nullptr, made, &hero, record.isEquipped);
    if (Piece* piece = made->GetComponent<Piece>(); piece && record.isEquipped) {
      piece->Equip(&hero);
    }
  }
}

// Puts an item given back onto the wheel slot it had.
void RestoreWheelSlot(WeaponWheel* wheel, InventoryItem* item, int index) {
  // A negative index marks an item that had no slot, or one saved in a game with several heroes.
  if (!wheel || !item || index < 0) return;
  // Opened for this one call, because RestoreInventory keeps the wheel closed while it hands out
  // items.
  wheel->allowNewItems = true;
  wheel->InitSlotItemToSlot(item, index);
  wheel->allowNewItems = false;
}

// Gives back potions first and then weapons, and puts those with a recorded slot on the wheel. The
// caller must have removed the starting kit already.
void RestoreInventory(Hero& hero, const PrefabMaster& prefabs, const SavedHero& saved,
                      WeaponWheel* wheel) {
  // Closed so that an item being handed over does not take a slot by itself; RestoreWheelSlot puts
  // it where the record says. RestoreHero opens the wheel again at the end.
  if (wheel) wheel->allowNewItems = false;
  for (const SavedConsumable& record : saved.savedConsumables) {
    const ItemKind* kind = KindNamed(kConsumableKinds, record.consumableType);
    engine::GameObject* made = kind ? MakeAt(prefabs, kind->prefab, hero) : nullptr;
    if (!made) {
      engine::LogWarning("Warning: consumableObject is null for type '" +
                         record.consumableType.value_or("null") + "'");
      continue;
    }
    // Replaces the prefab's quantity before the potion is handed to the hero.
    if (auto* potion = made->GetComponent<Consumable>()) potion->quantity = record.quantity;
    TreasureChest::InitLootForHero(nullptr, made, &hero, record.isEquipped);
    if (record.isEquipped && hero.inventory) hero.inventory->Equip(made, true);
    RestoreWheelSlot(wheel, made->GetComponent<InventoryItem>(), record.weaponWheelSlotIndex);
  }
  if (wheel) wheel->allowNewItems = false;
  for (const SavedWeapon& record : saved.savedWeapons) {
    const ItemKind* kind = KindNamed(kWeaponKinds, record.weaponType);
    engine::GameObject* made = kind ? MakeAt(prefabs, kind->prefab, hero) : nullptr;
    // A weapon of a kind without a name (a bow) is saved with none and cannot be made again;
    // an unknown name never gets here, since the reader refuses the whole record.
    if (!made) {
      engine::LogWarning(
          "Warning: savedWeapon.weaponType is " +
          (record.weaponType ? "\"" + *record.weaponType + "\"" : std::string("null")) +
          "; the weapon is left out of the resumed run");
      continue;
    }
    RestoreAttributes(*made, record, kind->fallbackNameID);
    TreasureChest::InitLootForHero(nullptr, made, &hero, record.isEquipped);
    if (record.isEquipped && hero.inventory) hero.inventory->Equip(made, true);
    RestoreWheelSlot(wheel, made->GetComponent<InventoryItem>(), record.weaponWheelSlotIndex);
  }
}

void RestoreSoulGroups(Hero& hero, const PrefabMaster& prefabs, int count, const MyUI* ui) {
  const Punisher* punisher = ui ? ui->punisher.get() : nullptr;
  // The three vial punishments must be active together for this to hold. The groups are then made
  // but switched off and not initialised. They still join the hero's list, so the next save counts
  // them correctly.
  const bool noVials = punisher && punisher->finalPunishments.NoRedLevelUpVials() &&
                       punisher->finalPunishments.NoGreenLevelUpVials() &&
                       punisher->finalPunishments.NoPurpleLevelUpVials();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made = MakeAt(prefabs, &PrefabMaster::soulGroup, hero);
    auto* group = made ? made->GetComponent<SoulGroup>() : nullptr;
    if (!group) continue;
    if (noVials) {
      made->SetActive(false);
    } else {
      group->Init(&hero);
    }
    hero.soulGroups.emplace_back(group);
  }
}

// Brings back one hero in a set order: counters and base health, soul groups, removal of the
// starting kit, the saved gear and items, and the current health last. Without prefabs no items
// can be made, and those steps are skipped.
void RestoreHero(Hero& hero, const SavedHero& saved, float timeElapsed, WeaponWheel* wheel,
                 const PrefabMaster* prefabs, MyUI* ui) {
  hero.wasLoadedFromSave = true;
  hero.transform()->Translate({kRestoredHeroShiftX, 0.0f, 0.0f});
  // The camera moves along with the hero. In a game with several heroes it ends up at the last one
  // restored, as this runs once for each.
  if (ui && ui->cameraContainer) {
    ui->cameraContainer->transform()->SetPosition(hero.transform()->position());
  }
  // The next save adds this to the time since the hero spawned: 300 seconds from the record and 60
  // played since then make 360. The death screen adds it in the same way.
  hero.timeElapsedFromPreviousSavedGame = timeElapsed;
  SavedHero record = saved;
  WalkCounters(record, hero, hero.stats.get(), hero.passives,
               [](const int& value, int& field) { field = value; });
  // Full base health for the time being; the saved health follows once the gear is back on.
  hero.health = saved.maxHealth;
  hero.maxHealth = saved.maxHealth;
  if (prefabs) RestoreSoulGroups(hero, *prefabs, saved.soulGroups, ui);

  RemoveStartingKit(hero, wheel);
  if (prefabs) {
    RestoreGear<Shield>(hero, *prefabs, saved.savedShields, kShieldKinds, "savedShield.textID of ",
                        " is invalid");
    RestoreGear<Hat>(hero, *prefabs, saved.savedHats, kHatKinds, "Warning: hatPrefab is null for ",
                     "");
    RestoreGear<Outfit>(hero, *prefabs, saved.savedOutfits, kOutfitKinds,
                        "Warning: outfitPrefab is null for ", "");
    RestoreInventory(hero, *prefabs, saved, wheel);
  }
  if (hero.inventory) hero.inventory->playAcquiredSpeech = true;
  if (wheel) wheel->allowNewItems = true;
  // Set after equipping, so nothing done there changes the final value. The lower limit of 1 keeps
  // a record with 0 health from bringing back a dead hero.
  hero.health = std::max(saved.health, 1);
  hero.UpdateCollectablesText();
  HeroCollectablesText::UpdateSoulText(&hero);
  HeroCollectablesText::UpdateCoinText(&hero);
}

// The run-wide part of a restore: challenge, rooms, finished sequences.
void RestoreDungeon(const SavedGame& record, LevelCreator& levelCreator, Hero* hero) {
  // The saved type is looked up among the known challenges, and the first match becomes the
  // current one. A type that is not found leaves the current challenge as it was.
  if (record.challengeType != ChallengeType::None) {
    if (ChallengeManager* challenges = ChallengeManager::Get()) {
      for (const Challenge& challenge : challenges->challenges) {
        if (challenge.type != record.challengeType) continue;
        challenges->SetCurrentChallenge(challenge);
        RoomCreator::UpdateChallengeInfo(hero);
        break;
      }
    }
  }
  // The death screen adds this to the rooms created since the resume, so its total covers the
  // whole run.
  levelCreator.roomsClearedInPreviousGame = record.roomsCleared;
  levelCreator.numberOfTimesEnemiesHaveLevelledUp = record.numberOfTimesEnemiesHaveLevelledUp;
  auto& pool = levelCreator.roomSequences;
  // Past the kidnapping the lady is at home again, and the story's end lies ahead, unless the
  // finale is among the sequences done.
  const auto& done = record.roomSequencesCompleted;
  // Has to come before the loop below, which takes completed sequences out of the pool. Offered
  // after it, a finale already played would be open again.
  if (std::find(done.begin(), done.end(), kKidnappingSequence) != done.end()) {
    levelCreator.OfferFinaleRoomSequence();
  }
  for (const std::string& name : record.roomSequencesCompleted) {
    // SaveGame reads the finished sequences from GameInfo. Without this line the next save would
    // forget them, and a second resume would offer them again.
    if (GameInfo::global) GameInfo::global->roomSequencesCompleted.push_back(name);
    const auto found = std::find_if(pool.begin(), pool.end(),
                                    [&name](const engine::Ref<LevelCreatorRoomSequence>& sequence) {
                                      return sequence && sequence->gameObject()->name() == name;
                                    });
    // A name that matches nothing in the pool stays on the completed list and has no other effect.
    if (found != pool.end()) pool.erase(found);
  }
}

// The home town as a resumed run finds it: kittens gone, key spent, door open.
void RestoreTown(const SavedGame& record, Hero* hero, MyUI* ui) {
  // The first hero's count stands for the whole game. With 0 the basket keeps its kittens.
  if (!record.savedHeroes.empty() && record.savedHeroes.front().kittensSacrificed > 0) {
    engine::GameObject* tagged = engine::GameObject::FindWithTag(tags::kPixelKittenBasket);
    if (auto* basket = tagged ? tagged->GetComponent<PixelKittenBasket>() : nullptr) {
      basket->DestroyKittensFromResumingGame(record.savedHeroes.front().kittensSacrificed);
    }
  }
  if (ui && ui->punisher) ui->punisher->UpdateConversation();
  const auto& done = record.roomSequencesCompleted;
  // Rests on the same list entry as the finale in RestoreDungeon: once the kidnapping is done,
  // mrBigguns no longer shows in the town.
  if (std::find(done.begin(), done.end(), kKidnappingSequence) != done.end() && ui &&
      ui->homeTownManager && ui->homeTownManager->mrBigguns) {
    ui->homeTownManager->mrBigguns->gameObject()->SetActive(false);
  }
  if (engine::GameObject* key = engine::GameObject::FindWithTag(tags::kSmallKey)) {
    engine::Object::Destroy(key);
  }
  const std::vector<engine::GameObject*> blocks =
      engine::GameObject::FindGameObjectsWithTag(tags::kLockedBlock);
  // Index 1 needs at least two tagged blocks; with fewer, nothing is unlocked. The result depends
  // on the order in which the tag search returns them.
  if (blocks.size() > kTownDoorIndex) {
    if (auto* trigger = blocks[kTownDoorIndex]->GetComponentInChildren<LockedBlockTrigger>(true)) {
      trigger->Unlock(hero);
    }
  }
}

void DeleteIfThere(const std::string& path) {
  if (SaveLoad::DeleteFile(path)) engine::Log("Deleted file " + path);
}

}  // namespace

// Set in Awake, so it refers to the saver that woke last.
engine::Ref<GameSaver> GameSaver::global;

// Without a running engine an empty data directory is passed on, and ResolvePersistentDataPath
// settles the path.
std::string GameSaver::GetSavePath() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine::ResolvePersistentDataPath(engine ? engine->config().dataDir : std::string());
}

// Removes the run from the legacy and the current path, the two places where LoadGame looks for a
// file, so a record left in one cannot be resumed. Runs saved for other hero counts stay.
void GameSaver::DeleteSavedGameFile(int heroCount) {
  const std::string part = FileLoader::SavedGameRecordPart(heroCount);
  DeleteIfThere(FileLoader::LegacyPath(part));
  DeleteIfThere(FileLoader::CurrentPath(part));
}

// Tells whether a name has a kind to be made from, using the same tables as the restore, so the
// answer cannot drift from what can be rebuilt. A missing name gives false, as an unknown one
// does.
bool GameSaver::KnowsItemName(ItemList list, const std::optional<std::string>& name) {
  switch (list) {
    case ItemList::Weapons:
      return KindNamed(kWeaponKinds, name) != nullptr;
    case ItemList::Consumables:
      return KindNamed(kConsumableKinds, name) != nullptr;
    case ItemList::Shields:
      return KindNamed(kShieldKinds, name) != nullptr;
    case ItemList::Hats:
      return KindNamed(kHatKinds, name) != nullptr;
    case ItemList::Outfits:
      return KindNamed(kOutfitKinds, name) != nullptr;
  }
  // Reached for a value that none of the cases takes.
  return false;
}

void GameSaver::Awake() {
  global = this;
}

void GameSaver::Start() {
  hero = Hero::GetHero();
}

// Collects the run into a record and queues it for writing. With cheats used or without a level
// creator it returns before that, and a file from an earlier save stays as it is.
void GameSaver::SaveGame() {
  if (CheatsWereUsed()) {
    engine::Log("Not saving game because cheats have been used.");
    return;
  }
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) {
    engine::LogWarning("Failed to write SavedGame");
    return;
  }
  // Covers a call before Start has run, or a Start that found no hero.
  if (!hero) hero = Hero::GetHero();
  MyUI* ui = MyUI::GetUI();
  const WeaponWheel* wheel = ui ? ui->weaponWheel.get() : nullptr;

  SavedGame record;
  record.savedGameVersion = kSavedGameVersion;
  // The current room is not cleared yet, so in room 5 the record says 4.
  record.roomsCleared = levelCreator->GetCurrentRoomNumber() - 1;
  if (hero) {
    // Playing time since the hero spawned plus the time carried over from an earlier resume: now
    // 500, spawned at 20 and 300 carried gives 780.
    record.timeElapsed =
        engine::Time::time() - hero->timeSpawned + hero->timeElapsedFromPreviousSavedGame;
  }
  for (Hero* each : GameHeroes()) record.savedHeroes.push_back(SaveHero(*each, wheel));
  if (ChallengeManager* challenges = ChallengeManager::Get()) {
    record.challengeType = challenges->currentChallenge.type;
  }
  if (GameInfo::global) record.roomSequencesCompleted = GameInfo::global->roomSequencesCompleted;
  record.roomNumbersToLevelUpEnemyStats = levelCreator->roomNumbersToLevelUpEnemyStats;
  CopyAllStats(*levelCreator, record);
  record.numberOfTimesEnemiesHaveLevelledUp = levelCreator->numberOfTimesEnemiesHaveLevelledUp;

  // Taken here because the record is moved away below. The count of saved heroes picks the file,
  // so runs for one and for two heroes lie side by side.
  const int heroes = static_cast<int>(record.savedHeroes.size());
  const std::string path = FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(heroes));
  // Only the record is taken in the frame, the first of a room. Its values and bytes are
  // made on the writer thread from the record alone, and the file is written there (its sync
  // can take milliseconds). The writer lets go of the record before the outcome is told, so
  // the record is then ours again, to keep as the last one on disk.
  auto taken = std::make_shared<SavedGame>(std::move(record));
  SaveLoad::SaveFileBuiltLater(
      path, [record = std::shared_ptr<const SavedGame>(taken)] { return ToValue(*record); },
      [saver = engine::Ref<GameSaver>(this), path, taken](bool written) {
        // On failure savedSavedGame keeps the previous record, as it stands for what has reached
        // the disk.
        if (!written) {
          SaveLoad::TellNotWritten(path, "Failed to write SavedGame");
          return;
        }
        engine::Log("SavedGame written to: " + path);
        // The outcome arrives later, when the saver may already be gone, so the reference is
        // tested first.
        if (saver) saver->savedSavedGame = std::move(*taken);
      });
}

// Puts a saved run into a game that is already set up. Until the record has passed the checks
// nothing in the dungeon, heroes or town is changed, so a return there leaves an ordinary new
// game.
void GameSaver::LoadGame() {
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  if (!hero) hero = Hero::GetHero();
  const std::vector<Hero*> heroes = GameHeroes();
  const std::string part = FileLoader::SavedGameRecordPart(HeroCount());
  // No run saved is the ordinary case of a new game; the reader has said so already.
  const bool anyFile = engine::Files::AnythingAt(FileLoader::CurrentPath(part)) ||
                       engine::Files::AnythingAt(FileLoader::LegacyPath(part));
  SavedGame record = FileLoader::GetSavedGame(HeroCount(), DataLocation::Disk);
  // A missing or unreadable file gives the fresh record, which has no heroes. A record with
  // fewer heroes than the game cannot belong to this player count's file.
  if (record.savedHeroes.empty() || record.savedHeroes.front().savedWeapons.empty() ||
      record.savedHeroes.size() < heroes.size()) {
    if (anyFile) engine::LogWarning("Failed to load SavedGame");
    return;
  }
  engine::Log("SavedGame loaded okay.");
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->savedGameLoadedOkay) ui->savedGameLoadedOkay->SetActive(true);

  RestoreDungeon(record, *levelCreator, hero.get());
  WeaponWheel* wheel = ui ? ui->weaponWheel.get() : nullptr;
  const PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  // Heroes and records are paired by position. The check above ensures a record for each hero, and
  // surplus records are ignored.
  for (size_t i = 0; i < heroes.size(); ++i) {
    RestoreHero(*heroes[i], record.savedHeroes[i], record.timeElapsed, wheel, prefabs, ui);
  }
  RestoreTown(record, hero.get(), ui);
  // Added at the end, so numbers already in the list stay and come first.
  levelCreator->roomNumbersToLevelUpEnemyStats.insert(
      levelCreator->roomNumbersToLevelUpEnemyStats.end(),
      record.roomNumbersToLevelUpEnemyStats.begin(), record.roomNumbersToLevelUpEnemyStats.end());
  CopyAllStats(record, *levelCreator);
  // Moved last, since the steps above still read the record.
  loadedSavedGame = std::move(record);
}

// Reports the number of heroes and of cleared rooms for both records. The saved one is filled
// after a successful write, so a save still in progress does not show here yet.
void GameSaver::DumpFields(engine::Fields& fields) const {
  fields.Add("loadedSavedGame.savedHeroes", static_cast<int>(loadedSavedGame.savedHeroes.size()));
  fields.Add("loadedSavedGame.roomsCleared", loadedSavedGame.roomsCleared);
  fields.Add("savedSavedGame.savedHeroes", static_cast<int>(savedSavedGame.savedHeroes.size()));
  fields.Add("savedSavedGame.roomsCleared", savedSavedGame.roomsCleared);
}

}  // namespace game
