#pragma once

#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class OldMan1;
class QuestGiver;

// The last scene, in the finale room.
class FinaleCC : public CutsceneController {
  ENGINE_COMPONENT(FinaleCC)

 public:
  engine::Ref<OldMan1> oldMan;
  engine::Ref<QuestGiver> ladyA;
};

}  // namespace game
