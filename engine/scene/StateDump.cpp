#include "engine/scene/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/FieldsImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::string DumpWorldJson(Engine& engine) {
  nlohmann::json doc;
  doc["frame"] = engine.time().frameCount;
  doc["time"] = engine.time().time;
  doc["scene"] = engine.scenes().active().name;
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& go : engine.world().objects()) {
    if (go->IsDestroying()) continue;
    nlohmann::json o;
    o["path"] = go->path();
    o["name"] = go->name();
    o["tag"] = go->tag();
    o["layer"] = go->layer();
    o["active"] = go->activeInHierarchy();
    Vector3 p = go->transform()->position();
    o["position"] = {p.x, p.y, p.z};
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : go->components()) {
      nlohmann::json cj;
      cj["type"] = c->TypeName();
      if (c->IsBehaviour()) cj["enabled"] = static_cast<const Behaviour*>(c.get())->enabled();
      Fields fields;
      c->DumpFields(fields);
      cj["fields"] = std::move(fields.impl().json);
      comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    objects.push_back(std::move(o));
  }
  doc["objects"] = std::move(objects);
  return doc.dump(1);
}

bool WriteDump(Engine& engine, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << DumpWorldJson(engine) << '\n';
  return static_cast<bool>(out);
}

}  // namespace engine
