#include "game/items/WeaponWheelSlotItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"

namespace game {
namespace {

// The stack size sits under the icon's middle (chosen).
constexpr engine::Vector2 kQuantityShift{0.0f, -24.0f};

}  // namespace

void WeaponWheelSlotItem::Awake() {
  if (localPositions.size() != kSlotCount) {
    engine::LogWarning("Warning: localPositions.Count != 8 for WeaponWheelSlotItem " +
                       gameObject()->name());
  }
}

void WeaponWheelSlotItem::PlaceInSlot(int index) {
  if (index < 0 || static_cast<size_t>(index) >= localPositions.size()) return;
  const engine::Vector2 at = localPositions[static_cast<size_t>(index)];
  for (auto* text : gameObject()->GetComponentsInChildren<engine::ScreenText>(true)) {
    text->SetPixelOffset(text == quantityText.get() ? at + kQuantityShift : at);
  }
  for (auto* texture : gameObject()->GetComponentsInChildren<engine::ScreenTexture>(true)) {
    engine::Rect inset = texture->pixelInset();
    inset.x = at.x - inset.width * 0.5f;
    inset.y = at.y - inset.height * 0.5f;
    texture->SetPixelInset(inset);
  }
}

}  // namespace game
