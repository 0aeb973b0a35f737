/*
 * Turns layer names into mask bits and back through the running engine's physics world, which is
 * asked on each call; without an engine no name is found and naming a layer does nothing.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld* CurrentPhysics() {
  Engine* e = Engine::Current();
  return e ? &e->physics() : nullptr;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      LogWarning("LayerMask: no layer is named '" + std::string(name) + "'.");
      continue;
    }
    // Unsigned, so that layer 31 can take the top bit. Water at 4 and UI at 5 give 16 | 32 = 48.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->LayerFromName(layerName) : -1;
}

std::string LayerMask::LayerToName(int layer) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->LayerName(layer) : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (PhysicsWorld* w = CurrentPhysics()) w->SetLayerName(layer, std::move(name));
}

}  // namespace engine
