#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A component on the same object, looked up while it is missing and kept once found: a
// GetComponent in a monster's frame walks every one of the monster's few dozen components.
// The handle reads as null once the component is gone, and the next call looks again.
template <class T>
T* CachedSibling(const engine::Component& self, engine::Ref<T>& cache) {
  if (T* found = cache.get()) return found;
  T* found = self.GetComponent<T>();
  cache = found;
  return found;
}

}  // namespace game
