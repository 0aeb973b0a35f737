#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The title scene's sequence: for now it loads the game scene at once.
class TitleLogo : public engine::Behaviour {
  ENGINE_COMPONENT(TitleLogo)

 public:
  void Start() override;
  const engine::MethodTable& Methods() const override;
  void LoadGameScene();
};

}  // namespace game
