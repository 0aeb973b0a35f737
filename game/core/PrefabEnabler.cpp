/*
 * Gives out the scene's switches: the last instance to wake, else one looked up by tag on each
 * call, which may be null.
 */
#include "game/core/PrefabEnabler.h"

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"

namespace game {

engine::Ref<PrefabEnabler> PrefabEnabler::global;

PrefabEnabler* PrefabEnabler::Get() {
  if (global) return global.get();
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kPrefabEnabler);
  return go ? go->GetComponent<PrefabEnabler>() : nullptr;
}

void PrefabEnabler::Awake() {
  global = this;
}

}  // namespace game
