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
};

// The record as the saved run holds it, and back.
engine::nrbf::Value ToValue(const MonsterStats& stats);
void ReadFields(engine::nrbf::FieldReader& in, MonsterStats& stats);

}  // namespace game
