#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class NPC;
class RhinoCat;

// The scene of the room where the lady and her cat are met, before she is carried off.
class Kidnapping : public CutsceneController {
  ENGINE_COMPONENT(Kidnapping)

 public:
  // Rides along with the lady; a hero walking into it starts the scene.
  engine::Ref<engine::GameObject> trigger;
  engine::Ref<NPC> ladyA;
  engine::Ref<RhinoCat> mrBigguns;
};

}  // namespace game
