#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The little wizard.
class LilWizard : public engine::Behaviour {
  ENGINE_COMPONENT(LilWizard)

 public:
  // Fills his conversation with small talk before a talk.
  void PrepForSmallTalk();
};

}  // namespace game
