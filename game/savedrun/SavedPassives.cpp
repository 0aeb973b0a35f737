/*
 * Converts a hero's twelve passive values to a serialized record and back. One table gives the
 * class description, the writer and the reader their names and order, so a new value needs a field
 * and a row in the table, and no change to the functions.
 */
#include "game/savedrun/SavedPassives.h"

#include <utility>
#include <vector>
#include "engine/storage/nrbf/FieldReader.h"

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Object.h"

namespace game {
namespace {

// Ties a member name in the record to the int field that holds its value.
struct Member {
  const char* name;
  int SavedPassives::*field;
};

// In declaration order: the order of the saved run's members.
constexpr Member kMembers[] = {
    {"critChance", &SavedPassives::critChance},
    {"extraCoins", &SavedPassives::extraCoins},
    {"extraHealthDropChance", &SavedPassives::extraHealthDropChance},
    {"extraSouls", &SavedPassives::extraSouls},
    {"reducedStunDuration", &SavedPassives::reducedStunDuration},
    {"acidResistance", &SavedPassives::acidResistance},
    {"fireResistance", &SavedPassives::fireResistance},
    {"lightningResistance", &SavedPassives::lightningResistance},
    {"physicalResistance", &SavedPassives::physicalResistance},
    {"resistAll", &SavedPassives::resistAll},
    {"healthRegen", &SavedPassives::healthRegen},
    {"healthOnKill", &SavedPassives::healthOnKill},
};

}  // namespace

engine::nrbf::Value ToValue(const SavedPassives& passives) {
  namespace nrbf = engine::nrbf;
  // Built on the first call only; later records share the class.
  static const auto info = [] {
    std::vector<nrbf::MemberInfo> members;
    for (const Member& m : kMembers) {
      members.push_back({m.name, nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)});
    }
    return nrbf::MakeClass("SavedPassives", std::move(members));
  }();
  nrbf::Value out = nrbf::Object::Make(info);
  // Slots are filled by position. The class was built from the same table, so row 0, critChance,
  // goes to slot 0 and healthOnKill to slot 11.
  nrbf::Value* value = out.MutableObject()->values().data();
  for (const Member& m : kMembers) *value++ = nrbf::Value::Of(passives.*m.field);
  return out;
}

void ReadFields(engine::nrbf::FieldReader& in, SavedPassives& passives) {
  for (const Member& m : kMembers) in.Read(m.name, passives.*m.field);
}

}  // namespace game
