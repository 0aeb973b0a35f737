#pragma once

#include "game/story/CutsceneController.h"

namespace game {

// One of the laxative errand's story scenes.
class GiveLaxativeToBiggunsCC : public CutsceneController {
  ENGINE_COMPONENT(GiveLaxativeToBiggunsCC)
};

}  // namespace game
