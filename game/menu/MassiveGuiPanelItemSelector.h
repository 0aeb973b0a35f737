#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class MassiveGuiPanelLeft;

// The frame drawn around the selected row.
class MassiveGuiPanelItemSelector : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanelItemSelector)

 public:
  engine::Ref<MassiveGuiPanelLeft> panel;
  engine::Ref<engine::ScreenTexture> top;
  engine::Ref<engine::ScreenTexture> right;
  engine::Ref<engine::ScreenTexture> bottom;
  engine::Ref<engine::ScreenTexture> left;

  // Puts the frame around the current category's selected row.
  void UpdatePosition();
};

}  // namespace game
