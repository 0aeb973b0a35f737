#pragma once

#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The health and damage of one monster kind, boss or trap; monsters copy them when they are
// set up.
class MonsterStats {
 public:
  int health = 0;
  int damage = 0;

  // Overwrites both values in place, so records others hold stay the same objects.
  void SetStats(int newHealth, int newDamage) {
    health = newHealth;
    damage = newDamage;
  }
  MonsterStats CreateCopy() const { return *this; }
};

// The record as the saved run holds it, and back.
engine::nrbf::Value ToValue(const MonsterStats& stats);
void ReadFields(engine::nrbf::FieldReader& in, MonsterStats& stats);

}  // namespace game
