#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// What happens when a conversation has been spoken to its end.
class ConversationEnding : public engine::Behaviour {
  ENGINE_COMPONENT(ConversationEnding)

 public:
  virtual void DoEnding() {}
};

}  // namespace game
