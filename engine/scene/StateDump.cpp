#include "engine/scene/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/FieldsImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

nlohmann::json ObjectJson(const GameObject& go) {
  nlohmann::json o;
  o["path"] = go.path();
  o["name"] = go.name();
  o["tag"] = go.tag();
  o["layer"] = go.layer();
  o["active"] = go.activeInHierarchy();
  const Vector3 p = go.transform()->position();
  o["position"] = {p.x, p.y, p.z};
  nlohmann::json comps = nlohmann::json::array();
  for (const auto& c : go.components()) {
    nlohmann::json cj;
    cj["type"] = c->TypeName();
    if (c->IsBehaviour()) cj["enabled"] = static_cast<const Behaviour*>(c.get())->enabled();
    Fields fields;
    c->DumpFields(fields);
    cj["fields"] = std::move(fields.impl().json);
    comps.push_back(std::move(cj));
  }
  o["components"] = std::move(comps);
  return o;
}

// One object as it stands in the list, two levels deep: each of its lines moved right by two.
void WriteIndented(std::ostream& out, const std::string& text) {
  out << "  ";
  for (const char c : text) {
    out << c;
    // A newline inside a JSON string is escaped, so every raw one starts a line.
    if (c == '\n') out << "  ";
  }
}

// The document is written an object at a time, so a deep room's tens of thousands of objects
// are never held as one tree. The text is what one tree dumped with an indent of 1 would be:
// the keys in order ("frame", "objects", "scene", "time") and the same spacing.
void WriteWorldJson(Engine& engine, std::ostream& out) {
  out << "{\n \"frame\": " << nlohmann::json(engine.time().frameCount).dump()
      << ",\n \"objects\": [";
  bool first = true;
  for (const auto& go : engine.world().objects()) {
    if (go->IsDestroying()) continue;
    out << (first ? "\n" : ",\n");
    first = false;
    WriteIndented(out, ObjectJson(*go).dump(1));
  }
  out << (first ? "]" : "\n ]");
  out << ",\n \"scene\": " << nlohmann::json(engine.scenes().active().name).dump();
  out << ",\n \"time\": " << nlohmann::json(engine.time().time).dump() << "\n}";
}

}  // namespace

std::string DumpWorldJson(Engine& engine) {
  std::ostringstream out;
  WriteWorldJson(engine, out);
  return out.str();
}

bool WriteDump(Engine& engine, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  WriteWorldJson(engine, out);
  out << '\n';
  return static_cast<bool>(out);
}

}  // namespace engine
