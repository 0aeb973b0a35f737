#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The title scene's sequence: for now it waits a moment and loads the game scene.
class TitleLogo : public engine::Behaviour {
  ENGINE_COMPONENT(TitleLogo)

 public:
  // Seconds the title stays before the game scene loads (chosen).
  float delayBeforeLoad = 0.5f;

  void Start() override;
  const engine::MethodTable& Methods() const override;
  void LoadGameScene();
};

}  // namespace game
