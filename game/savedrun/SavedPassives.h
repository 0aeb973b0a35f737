#pragma once

#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// A hero's own passive values in a saved run. Gear totals are not kept: they are summed
// again when the gear is put back on.
class SavedPassives {
 public:
  int critChance = 0;
  int extraCoins = 0;
  int extraHealthDropChance = 0;
  int extraSouls = 0;
  int reducedStunDuration = 0;
  int acidResistance = 0;
  int fireResistance = 0;
  int lightningResistance = 0;
  int physicalResistance = 0;
  int resistAll = 0;
  int healthRegen = 0;
  int healthOnKill = 0;
};

engine::nrbf::Value ToValue(const SavedPassives& passives);
void ReadFields(engine::nrbf::FieldReader& in, SavedPassives& passives);

}  // namespace game
