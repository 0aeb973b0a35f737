#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

// One of the laxative errand's story scenes: the hero has caught the old man's elixir.
class HeroGotLaxativeCC : public CutsceneController {
  ENGINE_COMPONENT(HeroGotLaxativeCC)

 public:
  // The elixir in the hero's hands.
  engine::Ref<engine::GameObject> laxative;
};

}  // namespace game
