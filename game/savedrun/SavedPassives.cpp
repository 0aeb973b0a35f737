#include "game/savedrun/SavedPassives.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {
namespace {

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
  engine::nrbf::ObjectBuilder out("SavedPassives");
  for (const Member& m : kMembers) out.Add(m.name, passives.*m.field);
  return out.Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedPassives& passives) {
  for (const Member& m : kMembers) in.Read(m.name, passives.*m.field);
}

}  // namespace game
