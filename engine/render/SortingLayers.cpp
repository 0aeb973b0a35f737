/*
 * Passes sorting layer calls on to the current engine's render world and keeps no table itself.
 */
#include "engine/render/SortingLayers.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void SortingLayers::Set(std::vector<std::string> backToFront) {
  // Without an engine the list is dropped, so layers must be set once one exists.
  if (Engine* e = Engine::Current()) e->render().SetSortingLayers(std::move(backToFront));
}

std::vector<std::string> SortingLayers::names() {
  Engine* e = Engine::Current();
  return e ? e->render().sortingLayers() : std::vector<std::string>{"Default"};
}

int SortingLayers::IndexOf(std::string_view name) {
  Engine* e = Engine::Current();
  return e ? e->render().SortingLayerIndex(name) : 0;
}

}  // namespace engine
