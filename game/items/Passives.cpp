/*
 * Keeps a hero's bonuses in two layers of whole numbers, one permanent and one recomputed from
 * worn gear. UpdateGearAmounts clears and re-sums the gear layer and shifts the hero's maxHealth
 * with it. UpgradeRandomPassive raises one permanent value, returns texts about it and leaves its
 * step count in purpleSoulsToSpawn. The stun, health drop and health-on-hit methods add the two
 * layers at each call, so a change counts at once. A new gear total needs a place in both
 * kGearTotals and GearTotalFor.
 */
#include "game/items/Passives.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/progression/Heart.h"

namespace game {
namespace {

using Type = EquipmentAttributeType;

constexpr int kHealthOnHitSparkles = 20;
// The health-on-hit number is a little smaller than other healing numbers.
constexpr int kHealthOnHitFontSizeReduction = 2;
// Upgrades of resistances and crit chance draw a gain of 1 to 5.
constexpr int kRandomGainMin = 1;
// An integer Range leaves out its upper end, so 6 is what lets a 5 be drawn.
constexpr int kRandomGainMaxExclusive = 6;
// Health drop chance and stun reduction rise in steps of 5 per cent.
constexpr int kPercentStep = 5;
constexpr float kPerCent = 0.01f;
constexpr float kPerCentDivisor = 100.0f;

// Pointers to members let one loop clear the gear layer. A total missing from this list would keep
// its old sum and grow with every UpdateGearAmounts.
constexpr int Passives::*kGearTotals[] = {
    &Passives::gear_baseDamage,
    &Passives::gear_maxHealth,
    &Passives::gear_movementSpeed,
    &Passives::gear_explosionDamage,
    &Passives::gear_meleeDamage,
    &Passives::gear_axeDamage,
    &Passives::gear_emeraldDaggerDamage,
    &Passives::gear_flamethrowerDamage,
    &Passives::gear_grenadeDamage,
    &Passives::gear_iceWandDamage,
    &Passives::gear_katanaDamage,
    &Passives::gear_rocketLauncherDamage,
    &Passives::gear_spikedClubDamage,
    &Passives::gear_bowDamage,
    &Passives::gear_critChance,
    &Passives::gear_extraCoins,
    &Passives::gear_extraHealthDropChance,
    &Passives::gear_extraSouls,
    &Passives::gear_reducedStunDuration,
    &Passives::gear_acidResistance,
    &Passives::gear_fireResistance,
    &Passives::gear_lightningResistance,
    &Passives::gear_physicalResistance,
    &Passives::gear_resistAll,
    &Passives::gear_healthOnHit,
    &Passives::gear_healthRegen,
    &Passives::gear_healthOnKill,
};

std::string Text(const char* stringID) {
  return LanguageManager::GetString(stringID);
}

std::string Spaced(int amount, const char* stringID) {
  return "+" + std::to_string(amount) + " " + Text(stringID);
}

std::string Percent(int amount, const char* stringID) {
  return "+" + std::to_string(amount) + "% " + Text(stringID);
}

// The translated sentence holds the placeholder, so each language can put the number where its
// grammar wants it.
std::string WithNumber(const char* stringID, int number) {
  return ReplaceAll(Text(stringID), "%NUMBER%", std::to_string(number));
}

// The sign belongs to the replacement, not to the translated text: 15 goes in as "15%".
std::string WithPercentage(const char* stringID, int percentage) {
  return ReplaceAll(Text(stringID), "%PERCENTAGE%", std::to_string(percentage) + "%");
}

// With no language manager the answer is false, and the Russian coin word is not filled in.
bool IsRussian() {
  return LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian;
}

// A resistance-style upgrade: a random gain times the multiplier, uncapped.
std::array<std::string, 4> RaiseBy(int& value, int gain, const char* wordID,
                                   const char* sentenceID) {
  // value refers to the passive itself, so this line is the upgrade. It has no cap, unlike crit
  // chance, health drop chance and stun reduction.
  value += gain;
  return {Spaced(gain, wordID), WithNumber(sentenceID, gain), Spaced(1, wordID), ""};
}

}  // namespace

// The pointer leads into this object and lets the caller add to a total without a switch of its
// own. Callers must test it for null.
int* Passives::GearTotalFor(EquipmentAttributeType type) {
  switch (type) {
    case Type::BaseDamage:
      return &gear_baseDamage;
    case Type::CritChance:
      return &gear_critChance;
    case Type::MaxHealth:
      return &gear_maxHealth;
    case Type::MovementSpeed:
      return &gear_movementSpeed;
    case Type::AllResistances:
      return &gear_resistAll;
    case Type::AcidResistance:
      return &gear_acidResistance;
    case Type::FireResistance:
      return &gear_fireResistance;
    case Type::LightningResistance:
      return &gear_lightningResistance;
    case Type::PhysicalResistance:
      return &gear_physicalResistance;
    case Type::ExplosionDamage:
      return &gear_explosionDamage;
    case Type::HealthRegen:
      return &gear_healthRegen;
    case Type::ExtraCoins:
      return &gear_extraCoins;
    case Type::ExtraHealthDropChance:
      return &gear_extraHealthDropChance;
    case Type::ExtraSouls:
      return &gear_extraSouls;
    case Type::ReducedStunDuration:
      return &gear_reducedStunDuration;
    case Type::HealthOnHit:
      return &gear_healthOnHit;
    case Type::MeleeDamage:
      return &gear_meleeDamage;
    case Type::HealthOnKill:
      return &gear_healthOnKill;
    case Type::AxeDamage:
      return &gear_axeDamage;
    case Type::EmeraldDaggerDamage:
      return &gear_emeraldDaggerDamage;
    case Type::FlamethrowerDamage:
      return &gear_flamethrowerDamage;
    case Type::GrenadeDamage:
      return &gear_grenadeDamage;
    case Type::IceWandDamage:
      return &gear_iceWandDamage;
    case Type::KatanaDamage:
      return &gear_katanaDamage;
    case Type::RocketLauncherDamage:
      return &gear_rocketLauncherDamage;
    case Type::SpikedClubDamage:
      return &gear_spikedClubDamage;
    case Type::BowDamage:
      return &gear_bowDamage;
    // UpdateGearAmounts skips such an attribute rather than treating it as an error.
    default:
      return nullptr;
  }
}

// PoisonResistance is left out because UpgradeRandomPassive has no case for it: drawing it would
// raise nothing.
std::vector<PassiveType> Passives::DefaultPassiveTypes() {
  return {PassiveType::CritChance,
          PassiveType::ExtraCoins,
          PassiveType::ExtraHealthDropChance,
          PassiveType::ExtraSouls,
          PassiveType::ReducedStunDuration,
          PassiveType::FireResistance,
          PassiveType::LightningResistance,
          PassiveType::PhysicalResistance,
          PassiveType::HealthOnHit,
          PassiveType::HealthRegen,
          PassiveType::ResistAll,
          PassiveType::AcidResistance,
          PassiveType::HealthOnKill};
}

// The order matters: the old gear bonus leaves maxHealth before the totals are cleared, and the
// new one joins after the sum. With a base of 100, old gear worth 20 and new gear worth 35,
// maxHealth goes from 120 to 100 to 135. A second call with the same gear ends at the same value.
void Passives::UpdateGearAmounts() {
  Hero* owner = hero.get();
  if (owner) owner->maxHealth -= gear_maxHealth;
  for (int Passives::*total : kGearTotals) this->*total = 0;
  // Without a hero there is no gear to read, and the totals stay at zero.
  if (!owner) return;

  // Borrowed pointers, used only within this call.
  std::vector<const EquipmentAttributes*> gear;
  auto collect = [&gear](const engine::Component* piece) {
    // An empty slot adds nothing, and neither does a piece without EquipmentAttributes.
    if (!piece) return;
    if (const auto* a = piece->GetComponent<EquipmentAttributes>()) gear.push_back(a);
  };
  collect(owner->shield.get());
  if (owner->inventory) collect(owner->inventory->equippedItem.get());
  collect(owner->outfit.get());
  collect(owner->hat.get());

  for (const EquipmentAttributes* attributes : gear) {
    for (const EquipmentAttribute& a : attributes->attributes) {
      // Equal types add up across pieces and within one: 3 from the hat and 4 from the outfit make
      // 7.
      if (int* total = GearTotalFor(a.attributeType)) *total += a.amount;
    }
  }
  // Only the ceiling moves here; the hero's current health is not touched.
  owner->maxHealth += gear_maxHealth;
}

namespace {

// The resistances an upgrade raises alike: the passive, its word and its sentence.
struct ResistanceUpgrade {
  PassiveType type;
  // A pointer to member keeps the table constant and free of any one hero; it is applied to the
  // Passives being upgraded.
  int Passives::*value;
  const char* wordID;
  const char* sentenceID;
};

// clang-format off
constexpr ResistanceUpgrade kResistanceUpgrades[] = {
    {PassiveType::FireResistance,      &Passives::fireResistance,      "MassiveGui_FireResistance_Caps",      "Passive_YourFireResistanceIncreasedByX"},
    {PassiveType::LightningResistance, &Passives::lightningResistance, "MassiveGui_LightningResistance_Caps", "Passive_YourLightningResistanceIncreasedByX"},
    {PassiveType::PhysicalResistance,  &Passives::physicalResistance,  "MassiveGui_PhysicalResistance_Caps",  "Passive_YourPhysicalResistanceIncreasedByX"},
    {PassiveType::ResistAll,           &Passives::resistAll,           "Passive_ResistAll",                   "Passive_AllYourResistancesIncreasedByX"},
    {PassiveType::AcidResistance,      &Passives::acidResistance,      "MassiveGui_AcidResistance_Caps",      "Passive_YourAcidResistanceIncreasedByX"},
};
// clang-format on

}  // namespace

// Draws a type, raises its value in the switch and builds the texts there. The gain text and the
// step count use the rolled gain, while a capped value may rise by less: a crit chance of 98 with
// a gain of 4 reports +4% and four steps, and ends at 100.
std::array<std::string, 4> Passives::UpgradeRandomPassive() {
  // Nothing raised must not hand the statue the purple souls of an earlier upgrade.
  purpleSoulsToSpawn = 0;
  // The draw below needs at least one entry.
  if (passiveTypes.empty()) return {};
  // The upper end is exclusive, so size() itself is never drawn and the index stays inside the
  // list.
  const PassiveType type = passiveTypes[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(passiveTypes.size())))];
  // Scales the gain of whichever passive is drawn; without a hero it is 1.
  const int m = hero ? hero->mysteryVialMultiplier : 1;

  std::array<std::string, 4> texts;
  int steps = 0;
  switch (type) {
    case PassiveType::CritChance: {
      // The multiplier applies after the roll, so a roll of 4 with a multiplier of 2 gives 8, and
      // odd gains cannot occur then.
      const int a = engine::Random::Range(kRandomGainMin, kRandomGainMaxExclusive) * m;
      // Kept because the sentence names the value both before and after.
      const int old = critChance;
      critChance = std::min(old + a, kUpgradeCap);
      std::string sentence = Text("Passive_CritChanceIncreasedFromAToB");
      sentence = ReplaceAll(sentence, "%PERCENTAGE_A%", std::to_string(old) + "%");
      sentence = ReplaceAll(sentence, "%PERCENTAGE_B%", std::to_string(critChance) + "%");
      texts = {Percent(a, "MassiveGui_CritChance_Caps"), sentence,
               Percent(1, "MassiveGui_CritChance_Caps"), ""};
      steps = a;
      break;
    }
    case PassiveType::ExtraCoins: {
      extraCoins += m;
      std::string sentence;
      // A total of exactly 1 has its own singular sentence. Otherwise the sentence names the new
      // total, while the short text names the gain.
      if (extraCoins == 1) {
        sentence = Text("Passive_EnemiesWillNowDropAnExtraCoin");
      } else {
        sentence = WithNumber("Passive_EnemiesNowDropXExtraCoins", extraCoins);
        // Russian nouns change their ending with the number, differently for 1, 2 and 5, so that
        // sentence has a second placeholder for the word itself.
        if (IsRussian()) {
          sentence = ReplaceAll(sentence, "%RUSSIAN_COIN%",
                                LanguageManager::GetRussianCoinStringFromCoins(extraCoins));
        }
      }
      texts = {Spaced(m, "MassiveGui_CoinFind_Caps"), sentence,
               Spaced(1, "MassiveGui_CoinFind_Caps"), ""};
      steps = m;
      break;
    }
    case PassiveType::ExtraHealthDropChance: {
      // A multiplier of 3 gives 15 percentage points.
      const int b = kPercentStep * m;
      extraHealthDropChance = std::min(extraHealthDropChance + b, kUpgradeCap);
      texts = {Percent(b, "MassiveGui_HealthFind_Caps"),
               WithPercentage("Passive_EnemiesNowHaveExtraHealthDropChance", extraHealthDropChance),
               Percent(1, "MassiveGui_HealthFind_Caps"), ""};
      // Steps are counted in percentage points, so with a multiplier of 1 this gives 5 where coins
      // or souls give 1.
      steps = b;
      break;
    }
    case PassiveType::ExtraSouls: {
      extraSouls += m;
      const std::string sentence =
          extraSouls == 1 ? std::string("Enemies now possess an extra soul!")
                          : "Enemies now possess " + std::to_string(extraSouls) + " extra souls!";
      texts = {"+" + std::to_string(m) + " Soul Find", sentence, "+1 Soul Find", ""};
      steps = m;
      break;
    }
    case PassiveType::ReducedStunDuration: {
      const int b = kPercentStep * m;
      // The cap covers the permanent part alone; gear is added on top in GetReducedStunDuration.
      reducedStunDuration = std::min(reducedStunDuration + b, kUpgradeCap);
      // Shown with a minus because the duration shrinks, although the stored value grows.
      texts = {"-" + std::to_string(b) + "% " + Text("Passive_StunDuration"),
               WithPercentage("Passive_StunAndFlinchDurationsNowXShorter", reducedStunDuration),
               Percent(1, "MassiveGui_ReducedStunDuration_Caps"), ""};
      steps = b;
      break;
    }
    case PassiveType::FireResistance:
    case PassiveType::LightningResistance:
    case PassiveType::PhysicalResistance:
    case PassiveType::ResistAll:
    case PassiveType::AcidResistance: {
      // Rolled once outside the loop, so the value, the texts and the step count agree on the
      // gain.
      const int d = engine::Random::Range(kRandomGainMin, kRandomGainMaxExclusive) * m;
      for (const ResistanceUpgrade& row : kResistanceUpgrades) {
        // The table has one row per type, so a single value is raised. A new case label above
        // needs a row as well, or the texts would stay empty while steps were still counted.
        if (row.type == type) texts = RaiseBy(this->*row.value, d, row.wordID, row.sentenceID);
      }
      steps = d;
      break;
    }
    case PassiveType::HealthOnHit: {
      healthOnHit += m;
      texts = {"+" + std::to_string(m) + " Health Steal",
               "Hitting an enemy now gives you +" + std::to_string(healthOnHit) + " health!",
               "+1 Health Steal", ""};
      steps = m;
      break;
    }
    case PassiveType::HealthRegen: {
      healthRegen += m;
      texts = {Spaced(m, "MassiveGui_HealthRegen_Caps"),
               WithNumber("Passive_YourHealthRegenIsNowX", healthRegen),
               Spaced(1, "MassiveGui_HealthRegen_Caps"), ""};
      steps = m;
      break;
    }
    case PassiveType::HealthOnKill: {
      healthOnKill += m;
      texts = {Spaced(m, "MassiveGui_HealthOnKill_Caps"),
               WithNumber("Passive_YourHealthOnKillIsNowX", healthOnKill),
               Spaced(1, "MassiveGui_HealthOnKill_Caps"), ""};
      steps = m;
      break;
    }
    // PoisonResistance ends here; purpleSoulsToSpawn keeps the 0 set at the top.
    default:
      return {};
  }
  purpleSoulsToSpawn = steps;
  return texts;
}

// Sparkles, glow and log line are each skipped when their object is absent; the floating text
// falls back to the hero's own position.
void Passives::GiveHealthOnHit() {
  const int amount = healthOnHit + gear_healthOnHit;
  Hero* owner = hero.get();
  // A total of zero must stop here, or each hit would show "+0 Health" and add a log line.
  if (amount <= 0 || !owner) return;
  // Counted in full, even if maxHealth then leaves room for less.
  if (owner->stats) owner->stats->healthRecovered += amount;
  // The hero's own per-frame step holds health to maxHealth.
  owner->health += amount;

  if (owner->heartSparkles) owner->heartSparkles->Emit(kHealthOnHitSparkles);
  if (owner->heartGradient) {
    engine::GameObject* glow = owner->heartGradient->gameObject();
    // Off and then on, so that a glow still active from the last hit is enabled afresh.
    glow->SetActive(false);
    glow->SetActive(true);
  }
  const engine::Vector3 at = owner->floatingTextSpawnPoint
                                 ? owner->floatingTextSpawnPoint->transform()->position()
                                 : owner->transform()->position();
  FloatingText::CreateFloatingText(
      at, "+" + std::to_string(amount) + " Health", FloatingText::HeartColor,
      FloatingText::HealthReceivedFontSize - kHealthOnHitFontSizeReduction, owner);
  if (owner->ui && owner->ui->combatLog) {
    CombatLog& log = *owner->ui->combatLog;
    log.AddEntryWithTextures("You recovered <color=" + std::string(Heart::healingFontColor) + ">" +
                                 std::to_string(amount) + " health</color> for hitting an enemy.",
                             log.heartTexture, log.heartTexture, log.heartTexture);
  }
}

// The two layers are summed as per cent before use: 30 permanent and 20 from gear turn 2 seconds
// into 1. A sum of 120 makes the factor -0.2, and the result is raised to 0.
float Passives::GetReducedStunDuration(float duration) const {
  // Gear can push the reduction past 100 %; a stun never lasts less than nothing.
  const float reduced =
      duration *
      (1.0f - static_cast<float>(reducedStunDuration + gear_reducedStunDuration) * kPerCent);
  return std::max(reduced, 0.0f);
}

// 25 permanent and 10 from gear give 0.35. The sum is not capped here, so gear can take it past 1.
float Passives::GetExtraHealthDropChance() const {
  return static_cast<float>(extraHealthDropChance + gear_extraHealthDropChance) / kPerCentDivisor;
}

// Starts at the lowest rarity and climbs one step for each draw within rarityChance, stopping at
// the first that fails. With a chance of 0.5, about half the rolls climb at least one step and a
// quarter at least two. The upper limit ends the loop even when the chance is 1.
int Passives::GetRandomRarityNumber() const {
  int rarity = EquipmentAttributes::kMinRarity;
  while (rarity < EquipmentAttributes::kMaxRarity && engine::Random::value() <= rarityChance) {
    ++rarity;
  }
  return rarity;
}

}  // namespace game
