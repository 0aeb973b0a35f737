/*
 * Keeps the notice that woke last in Global, so callers can hide it without holding a reference.
 */
#include "game/dungeon/GeneratingNewDungeon.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Ref<GeneratingNewDungeon> GeneratingNewDungeon::Global;

void GeneratingNewDungeon::Awake() {
  Global = this;
}

void GeneratingNewDungeon::HideText() {
  if (GeneratingNewDungeon* notice = Global.get()) notice->gameObject()->SetActive(false);
}

}  // namespace game
