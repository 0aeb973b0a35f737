#pragma once

#include "engine/math/Vector2.h"

namespace game {

// The game scene's HUD, menus and tutorial are laid out at 1280 x 720 and scale with the
// window's height. Their smallest texts (14 pixels at 720 lines) stay 10 pixels high or more,
// as long as their layout, which needs 854 x 480 at least, still fits (chosen).
inline constexpr engine::Vector2 kHudReferenceResolution{1280.0f, 720.0f};
inline constexpr float kHudSmallestScale = 0.75f;
inline constexpr engine::Vector2 kHudSmallestLayout{854.0f, 480.0f};

}  // namespace game
