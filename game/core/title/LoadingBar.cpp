/*
 * Keeps the room loading bar out of sight: Awake flattens the canvas bar to zero width, and both
 * Hide and SetBarSize deactivate it.
 */
#include "game/core/title/LoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/dungeon/GeneratingNewDungeon.h"

namespace game {

void LoadingBar::Awake() {
  if (engine::Transform* t = canvasBar.get()) {
    engine::Vector3 scale = t->localScale();
    scale.x = 0.0f;
    t->SetLocalScale(scale);
  }
}

// Registers Hide under its name, so that it can be called by string.
const engine::MethodTable& LoadingBar::Methods() const {
  static const engine::MethodTable table{engine::Method("Hide", &LoadingBar::Hide)};
  return table;
}

void LoadingBar::Hide() {
  GeneratingNewDungeon::HideText();
  if (engine::Transform* t = canvasBar.get()) t->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void LoadingBar::SetBarSize() {
  Hide();
}

}  // namespace game
