#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Lady Ashcrondel, who gives the hero the town's quests.
class QuestGiver : public engine::Behaviour {
  ENGINE_COMPONENT(QuestGiver)

 public:
  // The lady's colour in combat-log texts.
  static constexpr const char* fontColor = "#e8a3e5";
};

}  // namespace game
