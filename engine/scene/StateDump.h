#pragma once

#include <string>

namespace engine {

class Engine;

// JSON of every live object: path, name, tag, layer, active, position and components with the
// fields each chooses to show. Written by --dump at exit.
std::string DumpWorldJson(Engine& engine);
bool WriteDump(Engine& engine, const std::string& path);

}  // namespace engine
