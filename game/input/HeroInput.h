#pragma once

namespace game {

class Hero;

// A hero's bindings: every action bound to one key and one pad button.
class HeroInput {
 public:
  // Rebuilds the bindings from the player's bindings file, or from the default table.
  void Init(Hero* hero, bool useDefaults);
};

}  // namespace game
