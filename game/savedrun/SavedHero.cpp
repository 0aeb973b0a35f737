/*
 * Turns a saved hero into a serialized record and fills a hero back from one. One table of
 * counters drives the class description, the writing and the reading, so the three agree on names
 * and order. The passives and the five gear lists follow the counters and are spelled out in each
 * place. Writing goes by position, so HeroClass and ToValue must keep the same order; reading asks
 * for members by name.
 */
#include "game/savedrun/SavedHero.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"
#include "game/core/saves/RecordList.h"

namespace game {
namespace {

// Pairs a member name in the record with the int field of the hero that is written to it and read
// from it.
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

// The lists a hero holds, their classes made once.
struct HeroLists {
  engine::nrbf::ListClass consumables = RecordListClass("SavedConsumable");
  engine::nrbf::ListClass weapons = RecordListClass("SavedWeapon");
  engine::nrbf::ListClass shields = RecordListClass("SavedShield");
  engine::nrbf::ListClass hats = RecordListClass("SavedHat");
  engine::nrbf::ListClass outfits = RecordListClass("SavedOutfit");
};

// Made on the first call and shared from then on. HeroClass and ToValue both draw on it, so the
// type declared for a list member and the list stored there come from the same class.
const HeroLists& Lists() {
  static const HeroLists lists;
  return lists;
}

const std::shared_ptr<const engine::nrbf::ClassInfo>& HeroClass() {
  namespace nrbf = engine::nrbf;
  // The lambda runs once, on the first call; every later hero shares the same class.
  static const auto info = [] {
    const HeroLists& lists = Lists();
    std::vector<nrbf::MemberInfo> members;
    for (const Counter& c : kCounters) {
      members.push_back({c.name, nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)});
    }
    // The 25 counters take positions 0 to 24, so the passives land at 25 and the lists at 26 to
    // 30. ToValue fills the slots in this same order.
    members.push_back({"savedPassives", RecordType("SavedPassives")});
    members.push_back({"savedConsumables", lists.consumables.type});
    members.push_back({"savedWeapons", lists.weapons.type});
    members.push_back({"savedShields", lists.shields.type});
    members.push_back({"savedHats", lists.hats.type});
    members.push_back({"savedOutfits", lists.outfits.type});
    return nrbf::MakeClass("SavedHero", std::move(members));
  }();
  return info;
}

}  // namespace

engine::nrbf::Value ToValue(const SavedHero& hero) {
  const HeroLists& lists = Lists();
  engine::nrbf::Value out = engine::nrbf::Object::Make(HeroClass());
  // The pointer walks the slots without a bounds check: 25 counters, the passives and five lists
  // make 31 writes, one per member of HeroClass. A member added there needs its value here at the
  // same place, or the later values slide into the wrong slots.
  engine::nrbf::Value* value = out.MutableObject()->values().data();
  for (const Counter& c : kCounters) *value++ = engine::nrbf::Value::Of(hero.*c.field);
  *value++ = ToValue(hero.savedPassives);
  *value++ = RecordList(lists.consumables, hero.savedConsumables);
  *value++ = RecordList(lists.weapons, hero.savedWeapons);
  *value++ = RecordList(lists.shields, hero.savedShields);
  *value++ = RecordList(lists.hats, hero.savedHats);
  *value = RecordList(lists.outfits, hero.savedOutfits);
  return out;
}

void ReadFields(engine::nrbf::FieldReader& in, SavedHero& hero) {
  for (const Counter& c : kCounters) in.Read(c.name, hero.*c.field);
  // The passives are a nested record, so the lambda passes that record's own reader to the
  // SavedPassives overload of ReadFields.
  in.ReadRecord("savedPassives", hero.savedPassives,
                [](engine::nrbf::FieldReader& e, SavedPassives& p) { ReadFields(e, p); });
  ReadRecordList(in, "savedConsumables", hero.savedConsumables);
  ReadRecordList(in, "savedWeapons", hero.savedWeapons);
  ReadRecordList(in, "savedShields", hero.savedShields);
  ReadRecordList(in, "savedHats", hero.savedHats);
  ReadRecordList(in, "savedOutfits", hero.savedOutfits);
}

}  // namespace game
