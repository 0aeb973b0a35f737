#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The platform and build switches are objects the scene carries under a tag (Android, iOS, the
// fire-TV box, keyboard co-op, ...): a switch is on when its object is there.
inline bool MarkerPresent(const char* tag) {
  return engine::GameObject::FindWithTag(tag) != nullptr;
}

}  // namespace game
