#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Runs one scripted story scene.
class CutsceneController : public engine::Behaviour {
  ENGINE_COMPONENT(CutsceneController)

 public:
  // Set while one of the scene's events (a walk, a line) is still running.
  bool isPlayingEvent = false;

  // Goes on with the scene's next sequence once its running event is over.
  void BeginNextSequence();
};

}  // namespace game
