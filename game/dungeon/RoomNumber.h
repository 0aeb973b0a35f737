#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenTexture.h"

namespace game {

// Holds the background plate of a HUD label; the label's writer sizes the plate to the text.
class RoomNumber : public engine::Behaviour {
  ENGINE_COMPONENT(RoomNumber)

 public:
  engine::ScreenTexture* GetBackground() const { return background.get(); }
  void SetBackground(engine::ScreenTexture* plate) { background = plate; }

 private:
  engine::Ref<engine::ScreenTexture> background;
};

}  // namespace game
