#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The old man of the town.
class OldMan1 : public engine::Behaviour {
  ENGINE_COMPONENT(OldMan1)

 public:
  bool hasIntroducedHimself = false;

  // Fills his conversation before a talk.
  void PrepareConversation(bool talkedToByHero);
};

}  // namespace game
