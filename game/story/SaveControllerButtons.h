#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"

namespace game {

class ControllerSetup;

// The end of the wizard's gamepad set-up talk. The set-up script stores the buttons itself, so
// the ending has nothing left to do.
class SaveControllerButtons : public ConversationEnding {
  ENGINE_COMPONENT(SaveControllerButtons)

 public:
  engine::Ref<ControllerSetup> controllerSetup;

  void DoEnding() override {}
};

}  // namespace game
