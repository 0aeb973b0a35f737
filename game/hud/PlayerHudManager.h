#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerHud;

// The co-op HUD panels, side by side in a row centred on the screen.
class PlayerHudManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerHudManager)

 public:
  // Index = player number - 1.
  std::vector<engine::Ref<PlayerHud>> huds;

  // Panels as a row centred on the screen, 10 pixels apart; their x is a fraction of the
  // screen width.
  void UpdateHudPositions();
  void LateUpdate() override;
};

}  // namespace game
