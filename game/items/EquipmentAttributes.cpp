/*
 * Rolls an equippable item's rarity, attributes and name, and turns them into menu text, colours
 * and a score for comparing items. AssignRandomAttributes settles the rarity first, since the
 * number of draws, the amounts and the weapon bonus all follow from it, then picks a name ID and
 * ends with SetText. SetText stores finished strings, so code that later changes the rarity, name,
 * attributes or language has to call it again. The colour and word lookups share RarityIndex and
 * so treat out-of-range rarities alike. The comparison choice lives in PlayerPrefs, not in the
 * item.
 */
#include "game/items/EquipmentAttributes.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Hat.h"
#include "game/items/IPTBRItem.h"
#include "game/items/RarityNames.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGuiPanelItemVars.h"
#include "game/progression/ChallengeManager.h"

namespace game {
namespace {

using Type = EquipmentAttributeType;

constexpr const char* kWhiteHex = "#ffffff";
constexpr const char* kMissingName = "???";
constexpr const char* kStarsColor = "#fcff00";
constexpr const char* kStar = "\u2605";
// The amount of a new attribute grows by one per draw at or below this, up to rarity times.
constexpr float kAmountStepChance = 0.5f;
// MaxHealth is not rolled before this many rooms of a run.
constexpr int kRoomsBeforeMaxHealth = 2;
// A restricted rarity never goes below the first rarity while the run has fewer rooms.
constexpr int kRoomsForRestriction = 2;
// Sort keys pad the amount to this width so that text order is number order.
constexpr size_t kSortKeyWidth = 4;

// Indexed by RarityIndex, so the order is rarity 1 first and the table needs kMaxRarity entries.
// GetRarityNameFromInt appends grammatical endings to these IDs.
constexpr const char* kRarityNameIDs[] = {
    "Rarity_Basic",     "Rarity_Uncommon", "Rarity_Fabled",       "Rarity_Rare",
    "Rarity_Legendary", "Rarity_Mythical", "Rarity_Otherworldly",
};

// Scales channels from 0..255 to 0..1, so 78 becomes about 0.306; alpha is fixed at 1.
engine::Color FromBytes255(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

// Bonuses to explosion, melee and single-weapon damage, which AssignRandomAttributes strikes from
// a weapon's candidates. BaseDamage is left out, so weapons can still roll it. A new per-weapon
// damage kind must be listed here, or the default case lets weapons roll it.
bool IsWeaponOnlyExcludedType(Type type) {
  switch (type) {
    case Type::ExplosionDamage:
    case Type::MeleeDamage:
    case Type::AxeDamage:
    case Type::EmeraldDaggerDamage:
    case Type::FlamethrowerDamage:
    case Type::GrenadeDamage:
    case Type::IceWandDamage:
    case Type::KatanaDamage:
    case Type::RocketLauncherDamage:
    case Type::SpikedClubDamage:
    case Type::BowDamage:
      return true;
    default:
      return false;
  }
}

// Kinds struck from the candidates during the hundred-health challenge; MaxHealth counts because
// it would lift the limit itself.
bool IsHealingType(Type type) {
  return type == Type::HealthRegen || type == Type::ExtraHealthDropChance ||
         type == Type::HealthOnKill || type == Type::MaxHealth;
}

// The hero's own level creator wins over the global one. The result is null when neither exists,
// so callers must check it.
LevelCreator* RunOf(const Hero* hero) {
  if (hero && hero->levelCreator) return hero->levelCreator.get();
  return LevelCreator::Global.get();
}

// A missing manager counts as no challenge, so rolls work without one.
ChallengeType CurrentChallengeType() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

// Tests each component with dynamic_cast because IPTBRItem is an interface that different item
// components can implement. The first match wins; null means the item states no grammar.
const IPTBRItem* PTBRItemOf(const engine::GameObject& item) {
  for (const auto& component : item.components()) {
    if (auto* p = dynamic_cast<const IPTBRItem*>(component.get())) return p;
  }
  return nullptr;
}

// "7" becomes "0007" at width 4. Longer text comes back unchanged, so with that width text order
// matches number order for amounts from 0 to 9999.
std::string LeftPadded(std::string digits, size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

// Each hex string has a twin among the colour values below, and the two must be changed together:
// #02d8ff is 2, 216, 255.
const std::string EquipmentAttributes::rarityColor1 = "#ffffff";
const std::string EquipmentAttributes::rarityColor2 = "#02d8ff";
const std::string EquipmentAttributes::rarityColor3 = "#00ff06";
const std::string EquipmentAttributes::rarityColor4 = "#f6ff00";
const std::string EquipmentAttributes::rarityColor5 = "#ff4e00";
const std::string EquipmentAttributes::rarityColor6 = "#b400ff";
const std::string EquipmentAttributes::rarityColor7 = "#ff007e";
const engine::Color EquipmentAttributes::rarityColorColor1 = FromBytes255(255, 255, 255);
const engine::Color EquipmentAttributes::rarityColorColor2 = FromBytes255(2, 216, 255);
const engine::Color EquipmentAttributes::rarityColorColor3 = FromBytes255(0, 255, 6);
const engine::Color EquipmentAttributes::rarityColorColor4 = FromBytes255(246, 255, 0);
const engine::Color EquipmentAttributes::rarityColorColor5 = FromBytes255(255, 78, 0);
const engine::Color EquipmentAttributes::rarityColorColor6 = FromBytes255(180, 0, 255);
const engine::Color EquipmentAttributes::rarityColorColor7 = FromBytes255(255, 0, 126);

namespace {

// Rarities 1 to 6 have their own colour and word; every other value takes the seventh's.
size_t RarityIndex(int rarity) {
  // Rarity 1 gives index 0 and 6 gives 5; 7, 0 and -3 all give 6, so the result always fits a
  // table of kMaxRarity entries.
  return rarity >= 1 && rarity < EquipmentAttributes::kMaxRarity
             ? static_cast<size_t>(rarity - 1)
             : static_cast<size_t>(EquipmentAttributes::kMaxRarity - 1);
}

}  // namespace

const std::string& EquipmentAttributes::GetRarityHexColorFromInt(int rarity) {
  // Holds addresses, not copies, so the returned reference is to the static string itself and
  // outlives the call.
  static const std::string* const colors[] = {&rarityColor1, &rarityColor2, &rarityColor3,
                                              &rarityColor4, &rarityColor5, &rarityColor6,
                                              &rarityColor7};
  return *colors[RarityIndex(rarity)];
}

engine::Color EquipmentAttributes::GetRarityColorColorFromInt(int rarity) {
  static const engine::Color* const colors[] = {
      &rarityColorColor1, &rarityColorColor2, &rarityColorColor3, &rarityColorColor4,
      &rarityColorColor5, &rarityColorColor6, &rarityColorColor7};
  return *colors[RarityIndex(rarity)];
}

std::string EquipmentAttributes::GetRarityHex() const {
  // Without this test rarity 0 would reach RarityIndex and come out in the seventh colour.
  return rarity <= 0 ? std::string(kWhiteHex) : GetRarityHexColorFromInt(rarity);
}

engine::Color EquipmentAttributes::GetRarityColorColor() const {
  return rarity <= 0 ? engine::Color::white() : GetRarityColorColorFromInt(rarity);
}

std::string EquipmentAttributes::GetRarityNameFromInt(int rarity, const engine::GameObject* item) {
  std::string id = kRarityNameIDs[RarityIndex(rarity)];
  const Language language =
      LanguageManager::Global ? LanguageManager::Global->currentLanguage : Language::English;
  // Russian takes an ending in every case: masculine for shields and hats, neutral for other items
  // and for a null item.
  if (language == Language::Russian) {
    const bool masculine = item && (item->GetComponent<Shield>() || item->GetComponent<Hat>());
    id += masculine ? "_RussianMasculine" : "_RussianNeutral";
  } else if (language == Language::PortugueseBrazil && item) {
    // Plural is tested before gender, so a feminine plural gets "_Plural". A masculine singular
    // keeps the plain ID, and a feminine singular of rarity 4 asks for "Rarity_Rare_Female".
    if (const IPTBRItem* p = PTBRItemOf(*item)) {
      if (p->PTBRSingularity() == PTBRItemSingularity::Plural) {
        id += "_Plural";
      } else if (p->PTBRGender() == PTBRItemGender::Female) {
        id += "_Female";
      }
    }
  }
  return LanguageManager::GetString(id);
}

std::string EquipmentAttributes::GetFinalName() const {
  // The ID comes first because it is looked up on each call and so follows the current language;
  // the old-save name is fixed text.
  if (!stringIDForName.empty()) return LanguageManager::GetString(stringIDForName);
  if (!equipmentName_Pre340.empty()) return equipmentName_Pre340;
  return kMissingName;
}

std::string EquipmentAttributes::GetSuffixForAttributeType(EquipmentAttributeType type) {
  // The suffix carries its own separator, since SetText joins it straight to the digits: an amount
  // of 5 reads "+5 ..." for plain kinds and "+5% ..." for percentages.
  auto spaced = [](const char* id) { return " " + LanguageManager::GetString(id); };
  auto percent = [](const char* id) { return "% " + LanguageManager::GetString(id); };
  switch (type) {
    case Type::BaseDamage:
      return spaced("MassiveGui_BaseDamage_Caps");
    case Type::CritChance:
      return percent("MassiveGui_CritChance_Caps");
    case Type::MaxHealth:
      return spaced("MassiveGui_MaxHealth_Caps");
    case Type::MovementSpeed:
      return percent("MassiveGui_MovementSpeed_Caps");
    case Type::AllResistances:
      return spaced("MassiveGui_AllResistances_Caps");
    case Type::AcidResistance:
      return spaced("MassiveGui_AcidResistance_Caps");
    case Type::FireResistance:
      return spaced("MassiveGui_FireResistance_Caps");
    case Type::LightningResistance:
      return spaced("MassiveGui_LightningResistance_Caps");
    case Type::PhysicalResistance:
      return spaced("MassiveGui_PhysicalResistance_Caps");
    case Type::ExplosionDamage:
      return spaced("MassiveGui_ExplosionDamage_Caps");
    case Type::HealthRegen:
      return spaced("MassiveGui_HealthRegen_Caps");
    case Type::ExtraCoins:
      return spaced("MassiveGui_CoinFind_Caps");
    case Type::ExtraHealthDropChance:
      return percent("MassiveGui_HealthFind_Caps");
    case Type::ExtraSouls:
      return " Soul Find";
    case Type::ReducedStunDuration:
      return percent("MassiveGui_ReducedStunDuration_Caps");
    case Type::HealthOnHit:
      return " Health Steal";
    case Type::MeleeDamage:
      return spaced("MassiveGui_MeleeDamage_Caps");
    case Type::HealthOnKill:
      return spaced("MassiveGui_HealthOnKill_Caps");
    case Type::AxeDamage:
      return spaced("MassiveGui_AxeDamage_Caps");
    case Type::EmeraldDaggerDamage:
      return spaced("MassiveGui_EmeraldDaggerDamage_Caps");
    case Type::FlamethrowerDamage:
      return spaced("MassiveGui_FlamethrowerDamage_Caps");
    case Type::GrenadeDamage:
      return spaced("MassiveGui_GrenadeDamage_Caps");
    case Type::IceWandDamage:
      return spaced("MassiveGui_IceWandDamage_Caps");
    case Type::KatanaDamage:
      return spaced("MassiveGui_KatanaDamage_Caps");
    case Type::RocketLauncherDamage:
      return spaced("MassiveGui_RocketLauncherDamage_Caps");
    case Type::SpikedClubDamage:
      return spaced("MassiveGui_SpikedClubDamage_Caps");
    case Type::BowDamage:
      return " Bow & Arrow Damage";
    default:
      // The two INTERNAL_ kinds and unknown values end here, leaving just "+" and the amount on a
      // line.
      return "";
  }
}

// An item of rarity n gets up to n rolled attributes, each worth n to 2n before any weapon bonus.
// New attributes are appended to the list, so a second call adds to the first one's instead of
// replacing them.
void EquipmentAttributes::AssignRandomAttributes(int forceRarity, Hero* hero) {
  const LevelCreator* run = RunOf(hero);
  const int roomsCreated = run ? static_cast<int>(run->roomsCreated.size()) : 0;

  int draws = 0;
  if (forceRarity > 0) {
    draws = forceRarity;
  } else if (forceRarity == -1) {
    draws = 0;
  } else {
    draws = hero ? hero->passives.GetRandomRarityNumber() : kMinRarity;
    // The cap counts rooms of the previous game too. A roll of 5 after 3 rooms becomes 3, and
    // after 1 room becomes 1; a roll no higher than the room count stands. Forced rarities never
    // come this way.
    if (restrictRarityByRoomsCreated) {
      const int rooms = roomsCreated + (run ? run->roomsClearedInPreviousGame : 0);
      if (rooms < draws) draws = rooms < kRoomsForRestriction ? kMinRarity : rooms;
    }
  }
  // Rarity and draws part ways just for -1, which makes no draws but still yields a rarity 1 item.
  rarity = forceRarity == -1 ? kMinRarity : draws;

  const bool isWeapon = GetComponent<Weapon2>() != nullptr;
  const bool oneHundredHealth = CurrentChallengeType() == ChallengeType::OneHundredHealthChallenge;
  std::vector<Type> rollable;
  // Without a hero the list stays empty, so the draw loop ends at once whatever the rarity. The
  // default list steps in just for a hero who lacks a manager.
  if (hero && hero->em) {
    rollable = hero->em->equipmentAttributeTypes;
  } else if (hero) {
    engine::LogWarning("WARNING: " + hero->name() +
                       " has no EquipmentManager; items roll from every attribute kind.");
    rollable = EquipmentManager::DefaultEquipmentAttributeTypes();
  }
  std::vector<Type> candidates;
  for (Type type : rollable) {
    if (isWeapon && IsWeaponOnlyExcludedType(type)) continue;
    // Counts rooms of this run alone, unlike the rarity cap above.
    if (type == Type::MaxHealth && roomsCreated < kRoomsBeforeMaxHealth) continue;
    if (oneHundredHealth && IsHealingType(type)) continue;
    candidates.push_back(type);
  }

  // Enemies levelled up 4 times and rarity 3 give 4 + 3 - 1 = 6; rarity 1 by itself adds nothing.
  const int levelBonus = (run ? run->numberOfTimesEnemiesHaveLevelledUp : 0) + rarity - 1;
  bool bonusDone = false;
  for (int i = 0; i < draws && !candidates.empty(); ++i) {
    Type type;
    // A basic weapon's one draw is fixed to BaseDamage with amount 1. Setting bonusDone here keeps
    // the level bonus off it, both in this loop and after it.
    if (isWeapon && rarity == kMinRarity) {
      type = Type::BaseDamage;
      bonusDone = true;
    } else {
      // The index stays inside the vector because Range leaves out its upper bound.
      type = candidates[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    // Removes one entry, so a kind listed twice stays available for one more draw. The fixed
    // BaseDamage of a basic weapon may not be among the candidates, hence the test before erasing.
    if (auto at = std::find(candidates.begin(), candidates.end(), type); at != candidates.end()) {
      candidates.erase(at);
    }
    int amount = rarity;
    if (rarity >= 2) {
      // The first failed draw ends the growth. Rarity 3 therefore gives 3 about half the time, 4 a
      // quarter, and 5 or 6 an eighth each; rarity 1 skips this and stays at 1.
      for (int step = 0; step < rarity && engine::Random::value() <= kAmountStepChance; ++step) {
        ++amount;
      }
    }
    // The level bonus is added once, to the first BaseDamage drawn: a rolled 4 with a bonus of 6
    // becomes 10. bonusDone keeps a second BaseDamage from getting it again.
    if (isWeapon && levelBonus > 0 && !bonusDone && type == Type::BaseDamage) {
      amount += levelBonus;
      bonusDone = true;
    }
    attributes.emplace_back(type, amount);
  }
  // A weapon that drew no BaseDamage gets the bonus as an attribute of its own, on top of its
  // draws. With forceRarity -1 this is the one attribute a weapon can gain here.
  if (isWeapon && levelBonus > 0 && !bonusDone)
    attributes.emplace_back(Type::BaseDamage, levelBonus);

  // The name has to be picked before SetText, which writes it into the description. A shield may
  // lack RarityNames without an error and keeps the name it has.
  if (const RarityNames* names = GetComponent<RarityNames>()) {
    stringIDForName = names->GetRandomStringIDForName();
  } else if (!GetComponent<Shield>()) {
    engine::LogError("ERROR: We need to assign a stringID for this equipment item");
  }
  SetText();
}

void EquipmentAttributes::SetText() {
  // Assigns instead of appending, so repeated calls start afresh and do not pile up text.
  detailedDescription = "<size=24><color=" + GetRarityHexColorFromInt(rarity) + ">" +
                        GetFinalName() + "</color></size>";
  detailedDescription += std::string("\n<size=18><color=") + kStarsColor + ">";
  for (int i = 0; i < rarity; ++i) detailedDescription += kStar;
  detailedDescription += "</color></size>";

  const auto* vars = GetComponent<MassiveGuiPanelItemVars>();
  const std::string kind = vars ? vars->LocalisedEquipmentTypeString() : "";
  // The translated template holds both placeholders, which lets each language choose its own word
  // order.
  std::string rarityLine = LanguageManager::GetString("Rarity_RarityItemType");
  rarityLine = ReplaceAll(rarityLine, "%RARITY%", GetRarityNameFromInt(rarity, gameObject()));
  rarityLine = ReplaceAll(rarityLine, "%ITEM_TYPE%", kind);
  detailedDescription += "\n<size=14>" + rarityLine + "</size>\n";

  condensedDescription.clear();
  struct Keyed {
    std::string key;
    std::string line;
  };
  std::vector<Keyed> lines;
  for (const EquipmentAttribute& a : attributes) {
    const std::string digits = std::to_string(a.amount);
    // Amounts 12 and 7 get the keys "0012" and "0007"; unpadded, "7" would sort above "12". The
    // visible line keeps the plain digits.
    lines.push_back({LeftPadded(digits, kSortKeyWidth),
                     "+" + digits + GetSuffixForAttributeType(a.attributeType)});
  }
  // Largest amount first; equal amounts stand in reverse text order.
  std::sort(lines.begin(), lines.end(),
            [](const Keyed& x, const Keyed& y) { return x.key + x.line > y.key + y.line; });
  for (const Keyed& k : lines) {
    // The rarity line already ends in a line break, so this one leaves a blank row above the first
    // attribute. The condensed text gets breaks between lines alone, so it neither starts nor ends
    // with one.
    detailedDescription += "\n" + k.line;
    if (!condensedDescription.empty()) condensedDescription += "\n";
    condensedDescription += k.line;
  }
}

int EquipmentAttributes::GetValueOfChosenItemComparisonEquipmentAttributeType() const {
  // An unset choice reads as 0, which is no listed kind, so rolled items score 0 until a choice is
  // stored. The getter below stores the default, so call it first.
  const auto choice = static_cast<Type>(
      engine::PlayerPrefs::GetInt(PrefKeys::ChosenItemComparisonAttributeType.key, 0));
  if (choice == Type::INTERNAL_ItemRarity) return rarity;
  int sum = 0;
  // With BaseDamage 4 and CritChance 3, the total choice scores 7, the BaseDamage choice 4 and the
  // FireResistance choice 0. For a single kind the first match counts and later entries of that
  // kind are not added.
  for (const EquipmentAttribute& a : attributes) {
    if (choice == Type::INTERNAL_TotalAttributePoints) {
      sum += a.amount;
    } else if (a.attributeType == choice) {
      return a.amount;
    }
  }
  return sum;
}

EquipmentAttributeType
EquipmentAttributes::GetChosenItemComparisonEquipmentAttributeTypeFromPlayerPrefs() {
  const PrefKeys::IntPref& pref = PrefKeys::ChosenItemComparisonAttributeType;
  if (!engine::PlayerPrefs::HasKey(pref.key)) {
    // Storing the default, not just returning it, makes the scoring method above read the same
    // choice from then on.
    engine::PlayerPrefs::SetInt(pref.key, pref.defaultValue);
    PlayerPrefsManager::SavePlayerPrefs();
    return static_cast<Type>(pref.defaultValue);
  }
  return static_cast<Type>(engine::PlayerPrefs::GetInt(pref.key));
}

void EquipmentAttributes::DumpFields(engine::Fields& fields) const {
  fields.Add("rarity", rarity);
  fields.Add("stringIDForName", stringIDForName);
  fields.Add("equipmentName_Pre340", equipmentName_Pre340);
  // Flattened to kind, amount, kind, amount: BaseDamage 4 and CritChance 2 give 101, 4, 102, 2.
  std::vector<int> pairs;
  for (const EquipmentAttribute& attribute : attributes) {
    pairs.push_back(static_cast<int>(attribute.attributeType));
    pairs.push_back(attribute.amount);
  }
  fields.Add("attributes", pairs);
  fields.Add("isNew", isNew);
}

}  // namespace game
