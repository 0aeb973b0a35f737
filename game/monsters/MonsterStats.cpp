#include "game/monsters/MonsterStats.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {

engine::nrbf::Value ToValue(const MonsterStats& stats) {
  return engine::nrbf::ObjectBuilder("MonsterStats")
      .Add("health", stats.health)
      .Add("damage", stats.damage)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, MonsterStats& stats) {
  in.Read("health", stats.health).Read("damage", stats.damage);
}

}  // namespace game
