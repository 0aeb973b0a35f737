/*
 * Forwards copying to the current engine's world and answers null when there is no engine. The
 * last argument tells the world whether the pose counts: the overload without one passes empty
 * values and false.
 */
#include "engine/core/Instantiate.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  Engine* e = Engine::Current();
  return e ? e->world().Instantiate(original, {}, {}, parent, false) : nullptr;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  Engine* e = Engine::Current();
  return e ? e->world().Instantiate(original, position, rotation, parent, true) : nullptr;
}

Component* InstantiateComponent(const Component* original, Vector3 position, Quaternion rotation,
                                Transform* parent, bool usePose) {
  Engine* e = Engine::Current();
  if (!e || !original) return nullptr;
  const GameObject* source = original->gameObject();
  // The copy's matching component is found by its position in the list: an original at index 2
  // answers the copy's component 2. This relies on the copy keeping the source's component order,
  // and the template overload casts the result to T on that basis.
  size_t index = 0;
  while (index < source->components().size() && source->components()[index].get() != original) {
    ++index;
  }
  GameObject* copy = e->world().Instantiate(source, position, rotation, parent, usePose);
  if (!copy || index >= copy->components().size()) return nullptr;
  return copy->components()[index].get();
}

}  // namespace engine
