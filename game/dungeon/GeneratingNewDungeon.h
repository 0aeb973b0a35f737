#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The "generating a new dungeon" notice shown while a run's first room is built.
class GeneratingNewDungeon : public engine::Behaviour {
  ENGINE_COMPONENT(GeneratingNewDungeon)

 public:
  static engine::Ref<GeneratingNewDungeon> Global;

  void Awake() override;
  // Hides the notice, if there is one.
  static void HideText();
};

}  // namespace game
