#pragma once

namespace game {

class Hero;
class MassiveGui;
class MyUI;

// The UI that a hero's actions show on: each co-op player has a UI root of his own (HUD
// corner, combat log, menu, camera), set when the hero is wired. A hero not yet wired, or no
// hero at all, falls back to the scene's root (the one tagged "UI").
MyUI* UIOf(const Hero* hero);
MyUI* UIOf(const Hero& hero);

// The hero's own menu; none for no hero or a hero without a UI of his own (no fallback: the
// scene's menu belongs to another player).
MassiveGui* MenuOf(const Hero* hero);

}  // namespace game
