/*
 * Converts a stats record to the saved form and back. The two directions are tied together by the
 * field names, which must stay the same in both.
 */
#include "game/monsters/MonsterStats.h"

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"

namespace game {

// The class description is built on the first call and shared by later records.
engine::nrbf::Value ToValue(const MonsterStats& stats) {
  namespace nrbf = engine::nrbf;
  // A saved run holds fifteen of these.
  static const auto info = nrbf::MakeClass(
      "MonsterStats", {{"health", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
                       {"damage", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)}});
  // Values follow the order of the declared members: health 30 and damage 5 are stored as 30, 5.
  return nrbf::Object::Make(info, {nrbf::Value::Of(stats.health), nrbf::Value::Of(stats.damage)});
}

void ReadFields(engine::nrbf::FieldReader& in, MonsterStats& stats) {
  in.Read("health", stats.health).Read("damage", stats.damage);
}

}  // namespace game
