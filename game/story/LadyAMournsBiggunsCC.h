#pragma once

#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class QuestGiver;

// The lady's farewell once she is out of her cage: her next talk plays it instead.
class LadyAMournsBiggunsCC : public CutsceneController {
  ENGINE_COMPONENT(LadyAMournsBiggunsCC)

 public:
  engine::Ref<QuestGiver> ladyA;
};

}  // namespace game
