#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// What happens when a conversation has been spoken to its end (a menu page opens, the speaker
// readies his next lines). It does not run when the talk is cut short.
class ConversationEnding : public engine::Behaviour {
  ENGINE_COMPONENT(ConversationEnding)

 public:
  virtual void DoEnding() {}
};

}  // namespace game
