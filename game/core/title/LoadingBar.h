#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
class Transform;
}  // namespace engine

namespace game {

class RoomCreator;

// The in-game room loading bar. While a room is being built, roomCreator names the builder;
// other code tests it to know that a room is under construction.
class LoadingBar : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingBar)

 public:
  // Set by the run sequencer when a room build starts, cleared by the builder at the end.
  engine::Ref<RoomCreator> roomCreator;
  engine::Ref<engine::ScreenTexture> bar;
  engine::Ref<engine::Transform> canvasBar;
  bool useCanvas = false;

  void Awake() override;
  const engine::MethodTable& Methods() const override;

  // Hides the dungeon-generation notice, the canvas bar and the bar itself.
  void Hide();
  // Called at each build step; the bar has no length to show, so it hides like Hide.
  void SetBarSize();
};

}  // namespace game
