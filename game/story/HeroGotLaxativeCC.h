#pragma once

#include "game/story/CutsceneController.h"

namespace game {

// One of the laxative errand's story scenes.
class HeroGotLaxativeCC : public CutsceneController {
  ENGINE_COMPONENT(HeroGotLaxativeCC)
};

}  // namespace game
