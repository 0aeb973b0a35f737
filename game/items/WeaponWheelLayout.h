#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class WeaponWheel;

// Lays the wheel out for the screen it is drawn on, and again whenever the screen's layout
// size changes: the wheel fills the room between the HUD's top corners and the interaction
// prompt, a ring on tall layouts and a flatter, wider oval on short ones, so that no slot
// meets another slot, a box or a corner at any size.
class WeaponWheelLayout : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheelLayout)

 public:
  static constexpr size_t kSlots = 8;
  // Every place in layout pixels from the screen's middle.
  struct Geometry {
    std::array<engine::Vector2, kSlots> slots;
    engine::Rect ring;
    // The middle line of the instruction boxes, under the interaction prompt.
    float boxY = 0.0f;
  };
  static Geometry For(engine::Vector2 layoutSize);
  static engine::Vector2 PlateSize();

  engine::Ref<WeaponWheel> wheel;
  engine::Ref<engine::ScreenTexture> ring;
  std::vector<engine::Ref<engine::ScreenTexture>> plates;
  std::vector<engine::Ref<engine::ScreenText>> numbers;
  std::vector<engine::Ref<engine::ScreenTexture>> boxPlates;
  std::vector<engine::Ref<engine::ScreenText>> boxTexts;

  void Update() override;
  // Places everything for the screen as it is now, icons in their slots included.
  void LayOut();

 private:
  engine::Vector2 laidOutFor_;
};

}  // namespace game
