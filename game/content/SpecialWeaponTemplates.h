#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MyUI;

// The rocket launcher, ice wand, flamethrower, bow, flag and carried cat, with their
// rockets, bolts, arrows, blasts and smoke.
void RegisterSpecialWeaponTemplates(engine::Engine& engine);

// The UI's shared bursts these weapons ask for: the ice bolt's burst and the smoke of
// monsters the flag brings back.
void BuildSpecialWeaponEffects(MyUI& ui, engine::GameObject* uiRoot);

}  // namespace game
