#pragma once

namespace engine {
class GameObject;
}

namespace game {

class WeaponWheel;

// The weapon wheel in the middle of the screen: eight slots around it, the selection glow,
// the two instruction boxes, its sounds and the icon it gives items that bring none.
WeaponWheel* BuildWeaponWheel(engine::GameObject* root);

}  // namespace game
