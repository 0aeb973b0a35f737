#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"

namespace game {

class OldMan1;

// After each talk the old man readies his next lines; while the elixir is still awaited and
// his mark is up, the quest box sends the hero back to him.
class OldMan1PrepareConvo : public ConversationEnding {
  ENGINE_COMPONENT(OldMan1PrepareConvo)

 public:
  engine::Ref<OldMan1> oldMan;

  void DoEnding() override;
};

}  // namespace game
