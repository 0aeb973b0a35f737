/*
 * Builds a saved run step by step from named messages that carry at most one argument. A create
 * message appends a record, and the setters after it fill the last record of its list, so the
 * order must be run, hero, item, attribute. Weapons, shields, hats and outfits share one set of
 * setters, and a selector message says which kind they reach; monster stats depend in the same way
 * on a name sent before them. Methods builds the table that maps each message name to its code.
 */
#include "game/savedrun/SavedGameBuilder.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"

namespace game {
namespace {

std::string Text(int value) {
  return std::to_string(value);
}
// Logged with a capital, as "True" or "False", where the standard streams would print 1 or 0.
std::string Text(bool value) {
  return value ? "True" : "False";
}
std::string Text(float value) {
  char buffer[32];  // chosen: longer than any shortest float form
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
// Lets the generic setters below call Text on a value of whichever type they take.
std::string Text(const std::string& value) {
  return value;
}

// A message with one argument of type A: converted, then handed to `fn`.
template <class A, class Fn>
engine::MethodEntry Setter(std::string name, Fn fn) {
  // The name is copied into the entry and again into the lambda, which needs it to report a bad
  // argument long after this call has returned.
  return {name, [fn, name](engine::Behaviour& b, const engine::MessageArg& arg) {
            // A message sent without an argument keeps this default, so it sets 0, false or an
            // empty text and is not refused. Only an argument that is present and can't be
            // converted stops the setter.
            A value{};
            if (!std::holds_alternative<std::monostate>(arg) &&
                !engine::ConvertMessageArg(arg, value)) {
              engine::ReportMessageArgMismatch(name);
              return;
            }
            // The cast is unchecked. It relies on these entries being reached through the table of
            // a SavedGameBuilder.
            fn(static_cast<SavedGameBuilder&>(b), value);
          }};
}

// Returns void so that a caller can warn and leave in one statement, as in "return NoRecord(...)".
void NoRecord(std::string_view message, std::string_view record) {
  engine::LogWarning("SavedGameBuilder: " + std::string(message) + " before any " +
                     std::string(record) + "; ignored.");
}

// The pointer goes into the vector's own storage, so the next append to that list may invalidate
// it. The setters therefore look the record up again for each message and never keep it.
template <class R>
R* Last(std::vector<R>& list) {
  return list.empty() ? nullptr : &list.back();
}

// The 25 counters of a saved hero and the 12 passives, each with the words its log line uses.
struct HeroCounter {
  const char* field;  // the message is "SetSavedHero" + the field with a capital
  const char* words;
  // Each row sets one of these two pointers and leaves the other null; the setter tests counter
  // first and falls back to passive.
  int SavedHero::*counter;
  int SavedPassives::*passive;
};

// Each row becomes one message. The CritChance row answers to "SetSavedHeroCritChance", stores
// into the hero's passives and, for 5, logs "Set current saved hero crit chance as 5". A new
// counter needs only a row here, besides its field.
constexpr HeroCounter kHeroCounters[] = {
    {"BaseDamage", "base damage", &SavedHero::baseDamage, nullptr},
    {"SmallKeys", "small keys", &SavedHero::smallKeys, nullptr},
    {"Health", "health", &SavedHero::health, nullptr},
    {"MaxHealth", "max health", &SavedHero::maxHealth, nullptr},
    {"KittensSacrificed", "kittens sacrificed", &SavedHero::kittensSacrificed, nullptr},
    {"EventsCompleted", "events completed", &SavedHero::eventsCompleted, nullptr},
    {"Coins", "coins", &SavedHero::coins, nullptr},
    {"Souls", "souls", &SavedHero::souls, nullptr},
    {"MaxSouls", "max souls", &SavedHero::maxSouls, nullptr},
    {"Jumps", "jump", &SavedHero::jumps, nullptr},
    {"CoinsEarned", "coins earned", &SavedHero::coinsEarned, nullptr},
    {"CoinsSpent", "coins spent", &SavedHero::coinsSpent, nullptr},
    {"EnemiesSlain", "enemies slain", &SavedHero::enemiesSlain, nullptr},
    {"TreasureChestsOpened", "treasure chests opened", &SavedHero::treasureChestsOpened, nullptr},
    {"DamageTaken", "damage taken", &SavedHero::damageTaken, nullptr},
    {"DamageDealt", "damage dealt", &SavedHero::damageDealt, nullptr},
    {"AttacksPerformed", "attacks performed", &SavedHero::attacksPerformed, nullptr},
    {"HealthRecovered", "health recovered", &SavedHero::healthRecovered, nullptr},
    {"ShieldBlocks", "shield blocks", &SavedHero::shieldBlocks, nullptr},
    {"ItemsGainedFromChests", "items gained from chests", &SavedHero::itemsGainedFromChests,
     nullptr},
    {"ItemsPurchased", "items purchased", &SavedHero::itemsPurchased, nullptr},
    {"ItemsSold", "items sold", &SavedHero::itemsSold, nullptr},
    {"SoulsEarned", "souls earned", &SavedHero::soulsEarned, nullptr},
    {"SoulGroupsTurnedIn", "soul groups turned in", &SavedHero::soulGroupsTurnedIn, nullptr},
    {"SoulGroups", "soul groups", &SavedHero::soulGroups, nullptr},
    {"CritChance", "crit chance", nullptr, &SavedPassives::critChance},
    {"ExtraCoins", "extra coins", nullptr, &SavedPassives::extraCoins},
    {"ExtraHealthDropChance", "extra health drop chance", nullptr,
     &SavedPassives::extraHealthDropChance},
    {"ExtraSouls", "extra souls", nullptr, &SavedPassives::extraSouls},
    {"ReducedStunDuration", "reduced stun duration", nullptr, &SavedPassives::reducedStunDuration},
    {"AcidResistance", "acid resistance", nullptr, &SavedPassives::acidResistance},
    {"FireResistance", "fire resistance", nullptr, &SavedPassives::fireResistance},
    {"LightningResistance", "lightning resistance", nullptr, &SavedPassives::lightningResistance},
    {"PhysicalResistance", "physical resistance", nullptr, &SavedPassives::physicalResistance},
    {"ResistAll", "resist all", nullptr, &SavedPassives::resistAll},
    {"HealthRegen", "health regen", nullptr, &SavedPassives::healthRegen},
    {"HealthOnKill", "health on kill", nullptr, &SavedPassives::healthOnKill},
};

// Pairs a name used in messages with the run's field. The two can't be derived from each other:
// "AcidTrap" fills poisonTrapStats and "MrBigguns" fills biggunsStats.
struct MonsterName {
  std::string_view name;
  MonsterStats SavedGame::*stats;
};

// The older file has no name for the bloat's stats: an imported run keeps them at 0 and 0.
constexpr MonsterName kMonsterNames[] = {
    {"Archer", &SavedGame::archerStats},
    {"Conductor", &SavedGame::conductorStats},
    {"FireMage", &SavedGame::fireMageStats},
    {"Ogre", &SavedGame::ogreStats},
    {"Zaerie", &SavedGame::zaerieStats},
    {"Leaper", &SavedGame::leaperStats},
    {"FlailKnight", &SavedGame::flailKnightStats},
    {"Feeler", &SavedGame::feelerStats},
    {"Hydra", &SavedGame::hydraStats},
    {"Didor", &SavedGame::didorStats},
    {"MrBigguns", &SavedGame::biggunsStats},
    {"AcidTrap", &SavedGame::poisonTrapStats},
    {"SpikeTrap", &SavedGame::spikeTrapStats},
    {"PinwheelTrap", &SavedGame::pinwheelStats},
};

}  // namespace

// The current hero is the last one appended. Null before there is a run or while the run has no
// hero; the lookups below all pass that null on.
SavedHero* SavedGameBuilder::GetCurrentSavedHero() {
  return savedGame ? Last(savedGame->savedHeroes) : nullptr;
}
// Looks only in the last hero, so the potions of an earlier hero are out of reach once the next
// hero is made. The four lookups that follow work the same way on their own lists.
SavedConsumable* SavedGameBuilder::GetCurrentSavedConsumable() {
  SavedHero* hero = GetCurrentSavedHero();
  return hero ? Last(hero->savedConsumables) : nullptr;
}
SavedWeapon* SavedGameBuilder::GetCurrentSavedWeapon() {
  SavedHero* hero = GetCurrentSavedHero();
  return hero ? Last(hero->savedWeapons) : nullptr;
}
SavedShield* SavedGameBuilder::GetCurrentSavedShield() {
  SavedHero* hero = GetCurrentSavedHero();
  return hero ? Last(hero->savedShields) : nullptr;
}
SavedHat* SavedGameBuilder::GetCurrentSavedHat() {
  SavedHero* hero = GetCurrentSavedHero();
  return hero ? Last(hero->savedHats) : nullptr;
}
SavedOutfit* SavedGameBuilder::GetCurrentSavedOutfit() {
  SavedHero* hero = GetCurrentSavedHero();
  return hero ? Last(hero->savedOutfits) : nullptr;
}

// Shields, hats and outfits convert to SavedWeapon, which is what lets one set of setters serve
// all four. The selector must match a constant exactly; another text gives null, and so does a
// chosen kind of which the hero has no piece yet.
SavedWeapon* SavedGameBuilder::GetCurrentSavedWeaponOrWhatever() {
  const std::string& kind = currentFauxSavedWeaponClassType;
  if (kind == SAVED_WEAPON) return GetCurrentSavedWeapon();
  if (kind == SAVED_SHIELD) return GetCurrentSavedShield();
  if (kind == SAVED_HAT) return GetCurrentSavedHat();
  if (kind == SAVED_OUTFIT) return GetCurrentSavedOutfit();
  return nullptr;
}

// The last attribute of the selected piece. Changing the selector therefore changes which
// attribute is current too.
EquipmentAttribute* SavedGameBuilder::GetCurrentSavedWeaponOrWhateverEquipmentAttribute() {
  SavedWeapon* gear = GetCurrentSavedWeaponOrWhatever();
  return gear ? Last(gear->attributes) : nullptr;
}

// Replaces a run already in progress, heroes and all. The gear selector and the monster name are
// kept, so they carry over into the new run until they are set again.
void SavedGameBuilder::CreateNewSavedGame() {
  savedGame = SavedGame();
  engine::Log("Created new SavedGame.");
}

// From here on, item messages go to this hero; there is no message to return to an earlier one.
void SavedGameBuilder::CreateNewSavedHero() {
  if (!savedGame) return NoRecord("CreateNewSavedHero", "SavedGame");
  savedGame->savedHeroes.emplace_back();
  engine::Log("Created new SavedHero.");
}

// One body for the five item lists, chosen by a pointer to member. The record name serves both
// texts: "SavedHat" gives "Created new SavedHat." on success and a warning about
// "CreateNewSavedHat" when there is no hero.
template <class R>
void SavedGameBuilder::AppendToCurrentHero(std::vector<R> SavedHero::*list, const char* record) {
  SavedHero* hero = GetCurrentSavedHero();
  if (!hero) return NoRecord(std::string("CreateNew") + record, "SavedHero");
  (hero->*list).emplace_back();
  engine::Log(std::string("Created new ") + record + ".");
}

void SavedGameBuilder::CreateNewSavedConsumable() {
  AppendToCurrentHero(&SavedHero::savedConsumables, "SavedConsumable");
}
void SavedGameBuilder::CreateNewSavedWeapon() {
  AppendToCurrentHero(&SavedHero::savedWeapons, "SavedWeapon");
}
// Making a shield doesn't move the gear selector. The selector must name shields before the shared
// setters can fill this one, and the same holds for the other kinds of gear.
void SavedGameBuilder::CreateNewSavedShield() {
  AppendToCurrentHero(&SavedHero::savedShields, "SavedShield");
}
void SavedGameBuilder::CreateNewSavedHat() {
  AppendToCurrentHero(&SavedHero::savedHats, "SavedHat");
}
void SavedGameBuilder::CreateNewSavedOutfit() {
  AppendToCurrentHero(&SavedHero::savedOutfits, "SavedOutfit");
}

// Needs the selector set and a piece of that kind made first. Otherwise nothing is appended,
// though the line is logged all the same.
void SavedGameBuilder::CreateNewEquipmentAttributeForSavedWeaponOrWhatever() {
  if (SavedWeapon* gear = GetCurrentSavedWeaponOrWhatever()) gear->attributes.emplace_back();
  engine::Log("Created new EquipmentAttribute for current saved 'weapon'.");
}

// The first number is the health and the second the damage; more numbers are ignored. The run, the
// count and the name are checked in that order before anything is stored.
void SavedGameBuilder::SetMonsterStats(std::vector<int> healthAndDamage) {
  // Set by an earlier SetCurrentMonsterNameBeingProcessed message. It stays until the next one, so
  // each monster's name must be sent ahead of its numbers.
  const std::string& name = currentMonsterNameBeingProcessed;
  if (!savedGame) return NoRecord("SetMonsterStats", "SavedGame");
  if (healthAndDamage.size() < 2) {
    engine::LogWarning("SavedGameBuilder: SetMonsterStats for " + name +
                       " needs a health and a damage; ignored.");
    return;
  }
  // The match is exact, case included. With the name "AcidTrap" and the numbers 40 and 7,
  // poisonTrapStats gets 40 and 7, and the loop ends there.
  for (const MonsterName& entry : kMonsterNames) {
    if (entry.name != name) continue;
    ((*savedGame).*entry.stats).SetStats(healthAndDamage[0], healthAndDamage[1]);
    engine::Log("Set monster stats for " + name + " as " + Text(healthAndDamage[0]) + " and " +
                Text(healthAndDamage[1]));
    return;
  }
  // Reached for a name with no row, an empty one included; the run is left as it was.
  engine::LogWarning("Monster name " + name + " is invalid.");
}

// Built on the first call and shared by every builder. That works because no entry holds a
// builder: each gets the one to act on as an argument.
const engine::MethodTable& SavedGameBuilder::Methods() const {
  static const engine::MethodTable table = [] {
    using B = SavedGameBuilder;
    // These messages map straight onto member functions. The rest are made by the helper lambdas
    // below, which append to the same rows.
    std::vector<engine::MethodEntry> rows = {
        engine::Method("CreateNewSavedGame", &B::CreateNewSavedGame),
        engine::Method("CreateNewSavedHero", &B::CreateNewSavedHero),
        engine::Method("CreateNewSavedConsumable", &B::CreateNewSavedConsumable),
        engine::Method("CreateNewSavedWeapon", &B::CreateNewSavedWeapon),
        engine::Method("CreateNewSavedShield", &B::CreateNewSavedShield),
        engine::Method("CreateNewSavedHat", &B::CreateNewSavedHat),
        engine::Method("CreateNewSavedOutfit", &B::CreateNewSavedOutfit),
        engine::Method("CreateNewEquipmentAttributeForSavedWeaponOrWhatever",
                       &B::CreateNewEquipmentAttributeForSavedWeaponOrWhatever),
        engine::Method("SetMonsterStats", &B::SetMonsterStats),
    };

    // A setter of a field of the run, logged as `text` and the new value.
    auto game = [&rows]<class A>(const char* message, const char* text, auto apply) {
      // The entry outlives this function's locals, so it captures by value. The two texts are kept
      // as bare pointers, which is sound because the callers pass string literals.
      rows.push_back(Setter<A>(message, [message, text, apply](B& b, const A& value) {
        // The check comes before apply, since reading an empty optional is undefined.
        if (!b.savedGame) return NoRecord(message, "SavedGame");
        apply(*b.savedGame, value);
        engine::Log(text + Text(value));
      }));
    };
    // The value type can't be deduced from the arguments, so it is named through an explicit call
    // of the lambda's operator().
    game.operator()<int>("SetSavedGameVersion", "Set savedGameVersion to ",
                         [](SavedGame& g, int v) { g.savedGameVersion = v; });
    game.operator()<int>("SetRoomsCleared", "Set roomsCleared as ",
                         [](SavedGame& g, int v) { g.roomsCleared = v; });
    game.operator()<float>("SetTimeElapsed", "Set timeElapsed as ",
                           [](SavedGame& g, float v) { g.timeElapsed = v; });
    game.operator()<int>("SetChallengeType", "Set challengeType as ", [](SavedGame& g, int v) {
      // The number is stored as the enum's value with no range check.
      g.challengeType = static_cast<ChallengeType>(v);
    });
    // This and the next message append. Sending the same value twice stores it twice, and the
    // order of sending is the order in the run.
    game.operator()<std::string>(
        "AddRoomSequenceCompleted", "Added room sequence completed: ",
        [](SavedGame& g, const std::string& v) { g.roomSequencesCompleted.push_back(v); });
    game.operator()<int>("AddRoomNumberToLevelUpEnemyStats",
                         "Added room number to level up enemy stats: ", [](SavedGame& g, int v) {
                           g.roomNumbersToLevelUpEnemyStats.push_back(v);
                         });
    // Stored in the builder and not in the run, so it needs no run and is not checked here. A
    // wrong name shows only when SetMonsterStats looks it up.
    rows.push_back(Setter<std::string>(
        "SetCurrentMonsterNameBeingProcessed", [](B& b, const std::string& name) {
          b.currentMonsterNameBeingProcessed = name;
          engine::Log("Set current monster name being processed as " + name);
        }));

    for (const HeroCounter& c : kHeroCounters) {
      const std::string message = std::string("SetSavedHero") + c.field;
      // The row is captured by value, so each entry keeps its own copy of the field pointers and
      // words once the loop has moved on.
      rows.push_back(Setter<int>(message, [message, c](B& b, int value) {
        SavedHero* hero = b.GetCurrentSavedHero();
        if (!hero) return NoRecord(message, "SavedHero");
        // A null counter means the row describes a passive, which lives one level deeper in the
        // hero.
        if (c.counter) {
          hero->*c.counter = value;
        } else {
          hero->savedPassives.*c.passive = value;
        }
        engine::Log(std::string("Set current saved hero ") + c.words + " as " + Text(value));
      }));
    }

    // A setter of the current potion.
    auto potion = [&rows]<class A>(const char* message, const char* text, auto apply) {
      // Same pattern as the run's setters, but the target is the last potion of the last hero. A
      // potion must have been created since that hero was.
      rows.push_back(Setter<A>(message, [message, text, apply](B& b, const A& value) {
        SavedConsumable* record = b.GetCurrentSavedConsumable();
        if (!record) return NoRecord(message, "SavedConsumable");
        apply(*record, value);
        engine::Log(text + Text(value));
      }));
    };
    potion.operator()<std::string>(
        "SetSavedConsumableType", "Set current saved consumable type as ",
        [](SavedConsumable& r, const std::string& v) { r.consumableType = v; });
    potion.operator()<int>("SetSavedConsumableQuantity",
                           "Set current saved consumable quantity as ",
                           [](SavedConsumable& r, int v) { r.quantity = v; });
    potion.operator()<bool>("SetSavedConsumableIsEquipped",
                            "Set current saved consumable 'is equipped' as ",
                            [](SavedConsumable& r, bool v) { r.isEquipped = v; });
    potion.operator()<int>("SetSavedConsumableWeaponWheelSlotIndex",
                           "Set current saved consumable weapon wheel slot index as ",
                           [](SavedConsumable& r, int v) { r.weaponWheelSlotIndex = v; });

    // Any text is accepted, without a log line. An unknown kind shows only in that the gear
    // setters then find no record.
    rows.push_back(Setter<std::string>(
        "SetCurrentFauxSavedWeaponClassType",
        [](B& b, const std::string& kind) { b.currentFauxSavedWeaponClassType = kind; }));
    // A setter of the gear the selector names; with none named, the line is still logged.
    auto gear = [&rows]<class A>(const char* message, const char* text, auto apply) {
      // Unlike the setters above, this one captures no message name, since it gives no warning
      // when the record is missing.
      rows.push_back(Setter<A>(message, [text, apply](B& b, const A& value) {
        if (SavedWeapon* record = b.GetCurrentSavedWeaponOrWhatever()) apply(*record, value);
        engine::Log(text + Text(value));
      }));
    };
    // Despite the wording, these five reach whichever kind the selector names. With it on hats, a
    // rarity of 3 goes to the last hat of the last hero.
    gear.operator()<std::string>("SetSavedWeaponOrWhateverType",
                                 "Set current saved 'weapon' type as ",
                                 [](SavedWeapon& r, const std::string& v) { r.weaponType = v; });
    gear.operator()<std::string>("SetSavedWeaponOrWhateverEquipmentName",
                                 "Set current saved 'weapon' equipment name as ",
                                 [](SavedWeapon& r, const std::string& v) { r.equipmentName = v; });
    gear.operator()<int>("SetSavedWeaponOrWhateverRarity", "Set current saved 'weapon' rarity as ",
                         [](SavedWeapon& r, int v) { r.rarity = v; });
    gear.operator()<bool>("SetSavedWeaponOrWhateverIsEquipped",
                          "Set current saved 'weapon' 'is equipped' as ",
                          [](SavedWeapon& r, bool v) { r.isEquipped = v; });
    gear.operator()<int>("SetSavedWeaponOrWhateverWeaponWheelSlotIndex",
                         "Set current saved 'weapon' weapon wheel slot index as ",
                         [](SavedWeapon& r, int v) { r.weaponWheelSlotIndex = v; });
    // Both attribute fields arrive as int, so this helper needs no type parameter. It finds its
    // target through the gear selector, then takes that piece's last attribute.
    auto attribute = [&rows](const char* message, const char* text, auto apply) {
      rows.push_back(Setter<int>(message, [text, apply](B& b, int value) {
        if (EquipmentAttribute* record = b.GetCurrentSavedWeaponOrWhateverEquipmentAttribute()) {
          apply(*record, value);
        }
        engine::Log(text + Text(value));
      }));
    };
    attribute("SetCurrentSavedWeaponOrWhateverEquipmentAttributeType",
              "Set current equipment attribute type as ", [](EquipmentAttribute& a, int v) {
                // Another unchecked conversion: the number becomes the enum value as it is.
                a.attributeType = static_cast<EquipmentAttributeType>(v);
              });
    attribute("SetCurrentSavedWeaponOrWhateverEquipmentAttributeAmount",
              "Set current equipment attribute amount as ",
              [](EquipmentAttribute& a, int v) { a.amount = v; });

    // The text IDs address the current piece of each list directly, whatever the selector.
    auto textID = [&rows](const char* message, const char* text, const char* record,
                          SavedShield* (*current)(B&)) {
      // The lookup is a plain function pointer, which the lambdas passed below convert to because
      // they capture nothing.
      rows.push_back(Setter<std::string>(
          message, [message, text, record, current](B& b, const std::string& v) {
            SavedShield* piece = current(b);
            // Here a missing piece is reported and nothing is logged as set, unlike in the other
            // gear setters.
            if (!piece) return NoRecord(message, record);
            piece->textID = v;
            engine::Log(text + v);
          }));
    };
    // All three return SavedShield, the type through which textID is set; hats and outfits convert
    // to it. Weapons have no such message.
    textID("SetCurrentSavedShieldTextID", "Set current saved shield text ID as ", "SavedShield",
           [](B& b) -> SavedShield* { return b.GetCurrentSavedShield(); });
    textID("SetCurrentSavedHatTextID", "Set current saved hat text ID as ", "SavedHat",
           [](B& b) -> SavedShield* { return b.GetCurrentSavedHat(); });
    textID("SetCurrentSavedOutfitTextID", "Set current saved outfit text ID as ", "SavedOutfit",
           [](B& b) -> SavedShield* { return b.GetCurrentSavedOutfit(); });
    // The rows are moved into the table only after the last helper has run, since the helpers hold
    // a reference to them.
    return engine::MethodTable(std::move(rows));
  }();
  return table;
}

}  // namespace game
