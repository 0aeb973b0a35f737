#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Runs one scripted story scene.
class CutsceneController : public engine::Behaviour {
  ENGINE_COMPONENT(CutsceneController)
};

}  // namespace game
