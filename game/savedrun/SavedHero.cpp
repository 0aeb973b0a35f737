#include "game/savedrun/SavedHero.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/RecordList.h"

namespace game {
namespace {

struct Counter {
  const char* name;
  int SavedHero::*field;
};

// In declaration order: the order of the saved run's members.
constexpr Counter kCounters[] = {
    {"baseDamage", &SavedHero::baseDamage},
    {"smallKeys", &SavedHero::smallKeys},
    {"health", &SavedHero::health},
    {"maxHealth", &SavedHero::maxHealth},
    {"kittensSacrificed", &SavedHero::kittensSacrificed},
    {"eventsCompleted", &SavedHero::eventsCompleted},
    {"coins", &SavedHero::coins},
    {"souls", &SavedHero::souls},
    {"maxSouls", &SavedHero::maxSouls},
    {"jumps", &SavedHero::jumps},
    {"coinsEarned", &SavedHero::coinsEarned},
    {"coinsSpent", &SavedHero::coinsSpent},
    {"enemiesSlain", &SavedHero::enemiesSlain},
    {"treasureChestsOpened", &SavedHero::treasureChestsOpened},
    {"damageTaken", &SavedHero::damageTaken},
    {"damageDealt", &SavedHero::damageDealt},
    {"attacksPerformed", &SavedHero::attacksPerformed},
    {"healthRecovered", &SavedHero::healthRecovered},
    {"shieldBlocks", &SavedHero::shieldBlocks},
    {"itemsGainedFromChests", &SavedHero::itemsGainedFromChests},
    {"itemsPurchased", &SavedHero::itemsPurchased},
    {"itemsSold", &SavedHero::itemsSold},
    {"soulsEarned", &SavedHero::soulsEarned},
    {"soulGroupsTurnedIn", &SavedHero::soulGroupsTurnedIn},
    {"soulGroups", &SavedHero::soulGroups},
};

}  // namespace

engine::nrbf::Value ToValue(const SavedHero& hero) {
  engine::nrbf::ObjectBuilder out("SavedHero");
  for (const Counter& c : kCounters) out.Add(c.name, hero.*c.field);
  return out.Add("savedPassives", ToValue(hero.savedPassives))
      .Add("savedConsumables", RecordList("SavedConsumable", hero.savedConsumables))
      .Add("savedWeapons", RecordList("SavedWeapon", hero.savedWeapons))
      .Add("savedShields", RecordList("SavedShield", hero.savedShields))
      .Add("savedHats", RecordList("SavedHat", hero.savedHats))
      .Add("savedOutfits", RecordList("SavedOutfit", hero.savedOutfits))
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedHero& hero) {
  for (const Counter& c : kCounters) in.Read(c.name, hero.*c.field);
  in.ReadRecord("savedPassives", hero.savedPassives,
                [](engine::nrbf::FieldReader& e, SavedPassives& p) { ReadFields(e, p); });
  ReadRecordList(in, "savedConsumables", hero.savedConsumables);
  ReadRecordList(in, "savedWeapons", hero.savedWeapons);
  ReadRecordList(in, "savedShields", hero.savedShields);
  ReadRecordList(in, "savedHats", hero.savedHats);
  ReadRecordList(in, "savedOutfits", hero.savedOutfits);
}

}  // namespace game
