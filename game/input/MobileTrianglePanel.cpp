/*
 * Swaps three buttons as the panel is switched on and off, skipping any reference that is not set.
 */
#include "game/input/MobileTrianglePanel.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void MobileTrianglePanel::OnEnable() {
  Show(escape, true);
  Show(confirm, true);
  Show(pause, false);
}

void MobileTrianglePanel::OnDisable() {
  Show(escape, false);
  Show(confirm, false);
  Show(pause, true);
}

}  // namespace game
