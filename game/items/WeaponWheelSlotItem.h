#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class ScreenText;
}

namespace game {

// An item's icon on the weapon wheel. An icon shown in slot k sits at entry k of its own
// places (pixels from the wheel's centre).
class WeaponWheelSlotItem : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheelSlotItem)

 public:
  static constexpr size_t kSlotCount = 8;

  std::vector<engine::Vector2> localPositions;
  // A potion's stack size; none on weapon icons.
  engine::Ref<engine::ScreenText> quantityText;
  // The name an icon without a picture shows, and whether a stack size shows under it.
  engine::Ref<engine::ScreenText> nameText;
  bool showsQuantity = false;

  void Awake() override;
  // Moves every screen part of the icon to its place in slot `index`.
  void PlaceInSlot(int index);
  // Sizes the name down, no smaller than the game's smallest text, until it fits inside the
  // slot's plate without a word broken across two lines.
  void FitName();

 private:
  int nameFontSize_ = 0;
};

}  // namespace game
